#pragma once
// A timeline of tweens, intervals and callbacks, played as one tween. Children start (and read their start
// values) when the timeline reaches them.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace vk {

class Sequence : public Tween {
public:
    Sequence() = default;

    void Append(std::unique_ptr<Tween> tween);
    // Starts together with the last appended, joined or inserted tween.
    void Join(std::unique_ptr<Tween> tween);
    void Insert(double at, std::unique_ptr<Tween> tween);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(std::function<void()> fn) { InsertCallback(duration, std::move(fn)); }
    void InsertCallback(double at, std::function<void()> fn);

    bool TargetsAlive() const override;
    bool IsBoundTo(const Object& obj) const override;

protected:
    void Apply(float eased, double localTime, int loop, bool reversed) override;
    Ease DefaultEase() const override { return Ease::Linear; }
    void VisitChildren(const std::function<void(Tween&)>& f) override;

private:
    struct Item {
        std::unique_ptr<Tween> tween;
        double start = 0;
        double shown = -1;  // the child time last shown, so a resting child is not redrawn every frame
    };
    struct Callback {
        double at = 0;
        std::function<void()> fn;
        int firedLoop = -1;
    };
    void Place(double at, std::unique_ptr<Tween> tween);

    std::vector<Item> _items;
    std::vector<Callback> _callbacks;
    double _lastStart = 0;
    double _lastPos = 0;
};

}  // namespace vk
