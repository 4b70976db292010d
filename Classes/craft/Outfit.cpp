#include "Classes/craft/Outfit.h"

namespace lullamoor {
namespace {

using enum DressCategory;

/// Back to front, where their z is the same.
constexpr std::array kDressingOrder{Top, Pant, Shoes, Toy, Cap, FullDress, Design};

/// Her hair is piled higher than the others'.
constexpr int kTallHairedGirl = 2;
constexpr Vec2 kTallHair{0, 20};

/// Pyjamas under a garment are made clear as well as hidden, so that no other choice brings them back.
void cover(Sprite& pyjamas, bool covered) {
    pyjamas.setVisible(!covered);
    pyjamas.setOpacity(covered ? 0 : 255);
}

}  // namespace

// There are many garments and each is a large picture, so a garment is only loaded when it is first worn.
// Each family waits on a rack of its own, added now, so that it lies at the same depth whatever is worn
// first.
Outfit::Outfit(DressUpGirl& wearer) : girl(wearer) {
    for (const DressCategory category : kDressingOrder) {
        const auto& worn = kDrawers[category].worn;
        Layer& carrier = worn.carrier == Drawer::Head ? *girl.head_layer : *girl.body_layer;
        racks[category] = carrier.add<Node>(worn.z);
        pictures[category].resize(kDrawers[category].itemCount);
    }
}

Sprite& Outfit::garment(DressCategory category, int item) {
    Ptr<Sprite>& picture = pictures[category].at(item - 1);
    if (!picture) {
        const auto& worn = kDrawers[category].worn;
        const bool raised = category == Cap && girl.number == kTallHairedGirl;
        picture = racks[category]->add<Sprite>(0, formatted(worn.picture, item),
                                               raised ? worn.position + kTallHair : worn.position);
        picture->setVisible(false);
    }
    return *picture;
}

bool Outfit::toggle(DressCategory category, int item) {
    prepare(category);
    category == FullDress ? hide_dress() : hide_full();
    hideAll(category);

    const bool on = marked[category] != item;
    marked[category] = on ? item : 0;
    garment(category, item).setVisible(on);
    adjustAround(category, on);
    return on;
}

void Outfit::wearDesign(int shape, const Ptr<Sprite>& pattern, Color cloth) {
    freshenPyjamas();
    showPyjamas(false);
    forgetAllBut(Design);
    hide_dress();

    Sprite& dress = garment(Design, shape);
    while (!dress.children().empty()) dress.children().back()->removeFromParent();
    pattern->setPosition(dress.contentSize() / 2.f);
    dress.addChild(pattern);
    dress.setColor(cloth);
    dress.setVisible(true);
}

void Outfit::prepare(DressCategory category) {
    switch (category) {
        case Top: girl.innerwear_down->setOpacity(pant_worn ? 0 : 255); break;
        case Pant:
            girl.innerwear_up->setOpacity(top_worn ? 0 : 255);
            marked[FullDress] = 0;
            break;
        case FullDress:
            freshenPyjamas();
            forgetAllBut(category);
            break;
        default: forgetAllBut(category); break;
    }
}

/// Suits the pyjamas and her hair to an item that has just gone on or come off.
void Outfit::adjustAround(DressCategory category, bool on) {
    showPyjamas(!(category == FullDress && on));
    switch (category) {
        case Top:
            top_worn = on;
            cover(*girl.innerwear_up, on);
            break;
        case Pant:
            pant_worn = on;
            cover(*girl.innerwear_down, on);
            break;
        case FullDress:
        case Cap: setHairUp(on); break;
        default: break;
    }
}

void Outfit::forgetAllBut(DressCategory kept) {
    for (const DressCategory category : kDressCategories) {
        if (category != kept) marked[category] = 0;
    }
}

void Outfit::freshenPyjamas() {
    top_worn = pant_worn = false;
    girl.innerwear_up->setOpacity(255);
    girl.innerwear_down->setOpacity(255);
}

void Outfit::showPyjamas(bool shown) {
    girl.innerwear_up->setVisible(shown);
    girl.innerwear_down->setVisible(shown);
}

void Outfit::setHairUp(bool up) {
    if (!up) return girl.hide_Hair();
    girl.show_Hair();
    cap_on = false;
}

void Outfit::hideAll(DressCategory category) {
    for (const auto& picture : pictures[category]) {
        if (picture) picture->setVisible(false);
    }
}

/// Takes off whatever covers her from top to toe, and lets her hair down unless she has a hat on.
void Outfit::hide_full() {
    hideAll(FullDress);
    hideAll(Design);
    for (const auto& cap : pictures[Cap]) {
        if (!cap || !cap->isVisible()) continue;
        logDebug("OK1........");
        cap_on = true;
    }
    if (!cap_on) setHairUp(false);
}

/// Takes off everything, ready for a dress.
void Outfit::hide_dress() {
    for (const DressCategory category : kDressCategories) hideAll(category);
    setHairUp(true);
}

}  // namespace lullamoor
