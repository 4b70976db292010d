#pragma once

#include "Classes/home/Worktop.h"

namespace lullamoor {

/// A packet goes into the oven, and a basket of popcorn comes out.
class PopcornSteps : public Node {
public:
    PopcornSteps(Worktop& sharedWorktop, std::function<void()> whenDone);

    /// The pancakes are served: the packet arrives and the door can be opened.
    void SevenToolCmpt();
    void touch(Vec2 point);

private:
    void openForPacket();
    void pickPacket();
    void putPacketIn();
    void closeDoor();
    void switchOn();
    void PopcornTextureChange();
    void switchOff();
    void openForBasket();
    void pickBasket();
    void returnBasket();
    void setBasketDown();

    Worktop& worktop;
    const std::function<void()> done;
    Ptr<Sprite> packetInOven;
    Ptr<Sprite> door;
    Ptr<Sprite> ovenSwitch;
    Ptr<Sprite> dialArrow;
    Ptr<Sprite> packet;
    Ptr<Sprite> basket;
};

}  // namespace lullamoor
