/*
 * Maps each key of a plist's dictionary to the node of its value, then fills an EmitterData from
 * that map. A bad number does not stop the reading: it sets a flag in Fields, which parseEmitter
 * checks once everything has been read. A failed check yields nothing, never a half-filled result.
 */
#include "engine/particles/EmitterData.h"

#include <charconv>
#include <cmath>
#include <map>
#include <pugixml.hpp>

namespace engine {
namespace {

constexpr float kLargestNumber = 1e6f;

/// The entries of a plist's dictionary. A value that should be a number and is none spoils it.
class Fields {
public:
    explicit Fields(pugi::xml_node dictionary) {
        // In a plist the value is the element after its key. When a key is repeated, the last one
        // counts.
        for (const pugi::xml_node key : dictionary.children("key"))
            values_[key.child_value()] = key.next_sibling();
    }

    bool isSpoilt() const { return spoilt_; }
    // A plist writes a boolean as an empty element named true or false, so the element's name is
    // read and not its text.
    bool flag(const std::string& key) { return std::string_view(values_[key].name()) == "true"; }
    std::string text(const std::string& key) { return values_[key].child_value(); }

    float number(const std::string& key, float fallback = 0) {
        // An absent key gives an empty node, which means the fallback and does not spoil the
        // dictionary.
        if (!values_[key]) return fallback;
        const std::string digits = text(key);
        const char* end = digits.data() + digits.size();
        float value = 0;
        const auto read = std::from_chars(digits.data(), end, value);
        // The whole text must be a number, so "12px" spoils it. The comparison is negated so that
        // NaN, which from_chars accepts, fails too.
        spoilt_ |= read.ec != std::errc{} || read.ptr != end || !(std::abs(value) <= kLargestNumber);
        return value;
    }

    EmitterData::Spread spread(const std::string& key) { return {number(key), number(key + "Variance")}; }

    EmitterData::Look look(const std::string& moment, const std::string& rotationKey) {
        const auto channel = [&](const char* name) {
            // For "start" and "Red" this reads startColorRed and startColorVarianceRed. An absent
            // colour counts as 1, an absent variance as 0.
            return EmitterData::Spread{number(moment + "Color" + name, 1),
                                       number(moment + "ColorVariance" + name)};
        };
        return {spread(moment + "ParticleSize"),
                spread(rotationKey),
                {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")}};
    }

private:
    std::map<std::string, pugi::xml_node> values_;
    bool spoilt_ = false;
};

}  // namespace

std::optional<EmitterData> parseEmitter(std::string_view plist) {
    pugi::xml_document document;
    if (!document.load_buffer(plist.data(), plist.size(), pugi::parse_default | pugi::parse_trim_pcdata)) {
        return std::nullopt;
    }
    Fields fields(document.child("plist").child("dict"));

    const float count = fields.number("maxParticles");
    const EmitterData::Spread lifespan = fields.spread("particleLifespan");
    // Checked before count is cast to int and divided by the lifespan. Without a rate of its own,
    // an emitter of 100 particles living 2 seconds emits 50 a second.
    if (!(count >= 1 && count <= EmitterData::kMostParticles && lifespan.value >= 0.001f))
        return std::nullopt;

    EmitterData data{
        .maxParticles = static_cast<int>(count),
        .duration = fields.number("duration"),
        .emissionRate = fields.number("emissionRate", count / lifespan.value),
        .lifespan = lifespan,
        .angle = fields.spread("angle"),
        .speed = fields.spread("speed"),
        .gravity = {fields.number("gravityx"), fields.number("gravityy")},
        .sourceVariance = {fields.number("sourcePositionVariancex"),
                           fields.number("sourcePositionVariancey")},
        .start = fields.look("start", "rotationStart"),
        .finish = fields.look("finish", "rotationEnd"),
        .additive = fields.flag("additive"),
        .picture = fields.text("textureFileName"),
    };
    // The flag is complete only now, after the last number has been read.
    if (fields.isSpoilt() || data.emissionRate <= 0 || data.picture.empty()) return std::nullopt;
    return data;
}

}  // namespace engine
