/*
 * Pins what a default-constructed model holds: no language, no comment style, empty lists, and one
 * empty line, not zero lines, in each code block.
 */
#include "model/ClassModel.h"
#include "model/LanguageProfile.h"

#include <gtest/gtest.h>

using namespace zentaric;

TEST(ClassModel, FreshStartHoldsOneEmptyLineInBothCodeBlocks)
{
    const TClassModel m;
    EXPECT_EQ(m.language, TTargetLanguage::None);
    EXPECT_EQ(m.commentStyle, TCommentStyle::None);
    EXPECT_EQ(m.enumCode, Lines{""});
    EXPECT_EQ(m.structCode, Lines{""});
    EXPECT_TRUE(m.properties.empty() && m.methods.empty() && m.events.empty() && m.imports.empty());
    EXPECT_FALSE(m.todoComments);
    EXPECT_FALSE(m.enumModel.flags);
}
