#pragma once

#include "languages/ByLanguage.h"
#include "model/ClassModel.h"

namespace zentaric_test {

// The designer as it stands after start: C# selected and its profile applied.
inline zentaric::TClassModel freshDesigner()
{
    zentaric::TClassModel m;
    zentaric::applyProfileToModel(m, static_cast<int>(zentaric::TTargetLanguage::CSharp));
    return m;
}

} // namespace zentaric_test
