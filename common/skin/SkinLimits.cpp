#include "SkinLimits.h"

namespace pomble::skin {

bool FitsSkinLimit(int side) { return side <= LargestSkinSide; }

bool FitsSkinLimit(const QSize &size) { return FitsSkinLimit(size.width()) && FitsSkinLimit(size.height()); }

TBoardFrameFault CheckBoardFrame(int left, int top, int width, int height)
{
    if (width <= 0 || height <= 0 || left < 0 || top < 0 || qint64(left) + width > SkinWindowSize.width() ||
        qint64(top) + height > SkinWindowSize.height())
        return TBoardFrameFault::OutsideWindow;
    if (width / MostBoardColumns < SmallestBoardCell)
        return TBoardFrameFault::CellsTooSmall;
    return TBoardFrameFault::None;
}

} // namespace pomble::skin
