#include <cmath>

#include "engine/action/Actions.h"
#include "engine/action/Time.h"

namespace engine {
namespace {

using Curve = double (*)(double);

class Eased : public CopyableAction<Eased> {
public:
    Eased(Action inner, Curve curve, Curve mirror)
        : CopyableAction(inner->duration()), inner_(std::move(inner)), curve_(curve), mirror_(mirror) {}

    Action reverse() const override { return Eased(inner_->reverse(), mirror_, curve_); }
    void start(Playback& playback) override { inner_->start(playback); }
    void stop(Playback& playback) override { inner_->stop(playback); }

    void update(Playback& playback, double time) override {
        inner_->update(playback,
                       hasReached(time, duration()) ? duration() : curve_(time / duration()) * duration());
    }

private:
    Action inner_;
    Curve curve_;
    Curve mirror_;
};

template <Curve curve>
double mirrored(double t) {
    return 1 - curve(1 - t);
}

/// Draws back before it sets off; a pull of 1.70158 draws back by a tenth of the way.
double windUp(double t, double pull) {
    return t * t * ((pull + 1) * t - pull);
}

double backInCurve(double t) {
    return windUp(t, 1.70158);
}

double backInOutCurve(double t) {
    constexpr double kPull = 2.5949;  // The same tenth, for a curve of half the height.
    return t < 0.5 ? windUp(2 * t, kPull) / 2 : 1 - windUp(2 - 2 * t, kPull) / 2;
}

/// A fall that lands after 4 beats of 11, then three bounces, each half as long as the one before.
double bounceOutCurve(double t) {
    double beat = t * 11, halfLength = 4;
    while (beat > halfLength && halfLength > 0.5) {
        beat -= halfLength * 1.5;
        halfLength /= 2;
    }
    return 1 - (halfLength * halfLength - beat * beat) / 16;
}

double elasticOutCurve(double t) {
    constexpr double kPeriod = 0.3;
    return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi * t / kPeriod);
}

}  // namespace

Action backIn(Action action) {
    return Eased(std::move(action), backInCurve, mirrored<backInCurve>);
}

Action backOut(Action action) {
    return Eased(std::move(action), mirrored<backInCurve>, backInCurve);
}

Action backInOut(Action action) {
    return Eased(std::move(action), backInOutCurve, backInOutCurve);
}

Action bounceOut(Action action) {
    return Eased(std::move(action), bounceOutCurve, mirrored<bounceOutCurve>);
}

Action bounceIn(Action action) {
    return Eased(std::move(action), mirrored<bounceOutCurve>, bounceOutCurve);
}

Action elasticOut(Action action) {
    return Eased(std::move(action), elasticOutCurve, mirrored<elasticOutCurve>);
}

}  // namespace engine
