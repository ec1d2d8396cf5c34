#include <cstdio>

// Scaffolding until the headless designer's commands land.
int main()
{
    std::fputs("usage: zentaric-cli generate DOCUMENT\n", stderr);
    return 2;
}
