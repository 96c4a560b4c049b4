#include "game/core/Maker/Extensions.h"

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace
{
// Counts a tracked routine as ended when its frame goes, whether it ran to the end or was stopped.
class EndCounter
{
public:
    explicit EndCounter(std::shared_ptr<int> left) : _left(std::move(left)) {}
    EndCounter(EndCounter&& other) noexcept : _left(std::move(other._left)) {}
    EndCounter(const EndCounter&) = delete;
    EndCounter& operator=(const EndCounter&) = delete;
    EndCounter& operator=(EndCounter&&) = delete;
    ~EndCounter()
    {
        if (_left)
            --*_left;
    }

private:
    std::shared_ptr<int> _left;
};

engine::Routine Track(engine::Routine routine, EndCounter counter)
{
    (void)counter;
    co_await routine;
}

engine::Routine WaitForAll(std::shared_ptr<int> left)
{
    // A named awaiter: GCC 12 destroys a temporary one holding a lambda twice.
    engine::WaitUntil allEnded{[left] { return *left <= 0; }};
    if (*left > 0)
        co_await allEnded;
}
} // namespace

engine::Color Extensions::WithAlpha(engine::Color color, float alpha)
{
    color.a = alpha;
    return color;
}

engine::Vector3 Extensions::WithY(engine::Vector3 vector, float y)
{
    vector.y = y;
    return vector;
}

engine::Vector3 Extensions::AddX(engine::Vector3 vector, float x)
{
    vector.x += x;
    return vector;
}

engine::Vector3 Extensions::AddY(engine::Vector3 vector, float y)
{
    vector.y += y;
    return vector;
}

engine::Vector3 Extensions::AddZ(engine::Vector3 vector, float z)
{
    vector.z += z;
    return vector;
}

engine::Vector3 Extensions::YtoZ(const engine::Vector3& vector)
{
    return {vector.x, 0.0f, vector.y};
}

void Extensions::SetToParent(engine::Transform& transform, engine::Transform* parent)
{
    transform.SetParent(parent, false);
    transform.SetLocalPosition(engine::Vector3{0.0f});
    transform.SetLocalRotation(engine::Quat::Identity);
}

engine::RectTransform* Extensions::GetRectTransform(const engine::Component& component)
{
    return component.GetComponent<engine::RectTransform>();
}

void Extensions::SetActive(engine::Component& component)
{
    component.GetGameObject().SetActive(true);
}
void Extensions::SetInactive(engine::Component& component)
{
    component.GetGameObject().SetActive(false);
}
void Extensions::SetActive(engine::GameObject& gameObject)
{
    gameObject.SetActive(true);
}
void Extensions::SetInactive(engine::GameObject& gameObject)
{
    gameObject.SetActive(false);
}

engine::Routine Extensions::WaitAll(engine::Component& host, std::vector<engine::Routine> routines)
{
    auto left = std::make_shared<int>(static_cast<int>(routines.size()));
    for (engine::Routine& routine : routines)
        host.StartRoutine(Track(std::move(routine), EndCounter(left)));
    return WaitForAll(left);
}
