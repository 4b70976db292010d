#pragma once

#include "Classes/manicure/ManiCare.h"

namespace lullamoor {

/// The nail-care view of the second hand.
struct ManiCAREView2 {
    static Ptr<Scene> scene() { return ManiCare::sceneWith(Hand::Right); }
};

}  // namespace lullamoor
