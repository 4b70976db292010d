#pragma once

#include <array>

#include "Classes/kit/Engine.h"

namespace lullamoor {

/// The popup on which the child ticks what her guests should bring. While it is up it takes every tap.
class CardChecklist : public Menu {
public:
    static constexpr int kRowCount = 4;
    static constexpr std::array<const char*, kRowCount> kItems{"Lullamoor", "Girl talk", "Pillow",
                                                               "Sleeping bag"};
    static constexpr int kFirstRowTag = 151;
    static constexpr int kCloseTag = 155;

    template <class Value>
    using PerRow = std::array<Value, kRowCount>;

    explicit CardChecklist(const Button::Callback& onButton);

    void open() { growTo(1); }
    void close() { growTo(0); }

    void toggle(int row);
    void untickAll();
    PerRow<bool> rowTicked() const;

private:
    void growTo(float scale);

    const Ptr<Button> checklistPopup;
    PerRow<Ptr<Sprite>> rowTicks;
};

}  // namespace lullamoor
