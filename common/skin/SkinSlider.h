#pragma once
// What a slider widget offers skins. A widget with the dynamic property skinKind = "slider"
// implements this next to QWidget; the loader reaches it through dynamic_cast. A slider
// without it still takes the keys every component takes (bounds, Hint, Visible).

#include <QImage>

namespace pomble::skin {

class SkinSlider {
public:
    virtual ~SkinSlider() = default;

    virtual bool IsHorizontal() const = 0;
    virtual void SetHorizontal(bool horizontal) = 0;
    // A slider holds a ruler and a thumb bitmap for each direction.
    virtual void SetRuler(bool horizontal, const QImage &bitmap) = 0;
    virtual void SetThumb(bool horizontal, const QImage &bitmap) = 0;
};

} // namespace pomble::skin
