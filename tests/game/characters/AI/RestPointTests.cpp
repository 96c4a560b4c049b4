/*
 * Checks when a rest point counts as free for a character and which free point a level hands out.
 * Points get their own trigger, and characters are fed into it by hand, so occupancy is set
 * without moving anyone. Two tests ask single points; the last puts three points in a
 * LevelRestPoints list and asks it for the nearest. Claims are set after Initialize, because
 * initializing a point drops its stored character.
 */
#include "AIFixture.h"
#include "game/characters/AI/RestPoints/LevelRestPoints.h"
#include "game/characters/AI/RestPoints/RestPoint.h"
#include "game/characters/AI/ZoneBounds.h"
#include "game/characters/Characters/Contracts/WorkType.h"
#include "game/core/Triggers/CharacterTrigger.h"

#include <memory>
#include <vector>

namespace Quorvane::Characters::Tests
{

class RestPointTest : public AIFixture
{
protected:
    RestPointTest()
    {
        worker = &MakeCharacter("Worker");
        other = &MakeCharacter("Other", {50.0f, 0.0f, 0.0f});
        third = &MakeCharacter("Third", {60.0f, 0.0f, 0.0f});
        // The work types are built by member initializers, which run before this body, so
        // woodcutter already exists here. It is the type that the constrained cases match against.
        SetField(*worker, "_canDoThisJobs",
                 std::vector<engine::Ref<WorkType>>{engine::Ref<WorkType>(woodcutter.get())});
    }

    // The trigger sits on the same object as the point, because Enter looks it up there.
    RestPoint& MakePoint(const std::string& name, const engine::Vector3& position)
    {
        engine::GameObject& object = Object(name, position);
        auto& sphere = object.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(0.5f);
        sphere.SetIsTrigger(true);
        auto& trigger = object.AddComponent<Triggers::CharacterTrigger>();
        RestPoint& point = object.AddComponent<RestPoint>();
        point.SetCharactersTrigger(engine::Ref<Triggers::CharacterTrigger>(trigger));
        point.SetRestAnimation("Rest_Standing_1");
        return point;
    }

    // Calls the trigger's callback directly with the character's collider, so no engine step is
    // needed. The point's object must have a CharacterTrigger and the character a Collider, as
    // both lookups are dereferenced at once.
    static void Enter(RestPoint& point, Character& character)
    {
        point.GetGameObject().GetComponent<Triggers::CharacterTrigger>()->OnTriggerEnter(
            *character.GetGameObject().GetComponent<engine::Collider>());
    }

    std::unique_ptr<WorkType> woodcutter = std::make_unique<WorkType>();
    std::unique_ptr<WorkType> fisher = std::make_unique<WorkType>();
    Character* worker = nullptr;
    Character* other = nullptr;
    Character* third = nullptr;
};

TEST_F(RestPointTest, FreedomFollowsClaimThenConstraintsThenOccupancy)
{
    struct Case
    {
        const char* what;
        bool claimedByOther;
        bool constrained;
        std::vector<WorkType*> admitted;
        std::vector<Character*> inside;
        bool free;
    };
    // A constrained point needs one shared type: the worker has woodcutter, so {fisher,
    // woodcutter} admits it, while {fisher} and an empty list do not.
    const std::vector<Case> cases{
        {"nobody, no claim", false, false, {}, {}, true},
        {"claimed by another", true, false, {}, {}, false},
        {"constrained with an empty list", false, true, {}, {}, false},
        {"constrained to a type it lacks", false, true, {fisher.get()}, {}, false},
        {"constrained, one of the types matches", false, true, {fisher.get(), woodcutter.get()}, {}, true},
        {"itself alone inside", false, false, {}, {worker}, true},
        {"another alone inside", false, false, {}, {other}, false},
        {"itself and another inside", false, false, {}, {worker, other}, false},
        {"two others inside", false, false, {}, {other, third}, false},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        // A new point for each row keeps the claim and occupants of one row out of the next.
        RestPoint& point = MakePoint("Point" + std::to_string(index++), {});
        point.Initialize();
        std::vector<engine::Ref<WorkType>> admitted;
        for (WorkType* type : c.admitted)
            admitted.emplace_back(type);
        point.SetConstrains(c.constrained, admitted);
        if (c.claimedByOther)
            point.SetCharacter(other);
        for (Character* character : c.inside)
            Enter(point, *character);
        EXPECT_EQ(point.IsFreeFor(*worker), c.free) << c.what;
    }
}

TEST_F(RestPointTest, AClaimByTheCharacterItselfLeavesThePointFreeForIt)
{
    RestPoint& point = MakePoint("Point", {});
    point.Initialize();
    point.SetCharacter(worker);
    EXPECT_TRUE(point.IsFreeFor(*worker));
    EXPECT_FALSE(point.IsFreeFor(*other));
    point.Initialize();
    EXPECT_EQ(point.StoredCharacter(), nullptr) << "the scene start forgets old claims";
}

TEST_F(RestPointTest, TheNearestFreePointWinsAndATieGoesToTheEarlierPoint)
{
    // At 1 unit from the origin this point is nearer than Left and Right, both at 3, so it would
    // win the first query if its claim were ignored.
    RestPoint& taken = MakePoint("Taken", {1.0f, 0.0f, 0.0f});
    RestPoint& left = MakePoint("Left", {-3.0f, 0.0f, 0.0f});
    RestPoint& right = MakePoint("Right", {3.0f, 0.0f, 0.0f});
    LevelRestPoints& points = Object("RestPoints").AddComponent<LevelRestPoints>();
    points.SetRestPoints({engine::Ref<RestPoint>(taken), engine::Ref<RestPoint>(left), engine::Ref<RestPoint>(right)});
    points.Initialize();
    taken.SetCharacter(other);

    EXPECT_EQ(points.TryGetClosestRestPoint({}, *worker), &left) << "equal distances: the earlier in the list";
    EXPECT_EQ(taken.StoredCharacter(), other) << "asking claims nothing";
    EXPECT_EQ(left.StoredCharacter(), nullptr);
    // From x = 2, Taken and Right are both 1 away. The claim leaves Right for the worker, while
    // the claimant gets Taken, the earlier of the two in the list.
    EXPECT_EQ(points.TryGetClosestRestPoint({2.0f, 0.0f, 0.0f}, *worker), &right);
    EXPECT_EQ(points.TryGetClosestRestPoint({2.0f, 0.0f, 0.0f}, *other), &taken) << "its own claim";

    AI::ZoneBounds& bounds = Object("Bounds", {3.0f, 0.0f, 0.0f}).AddComponent<AI::ZoneBounds>();
    engine.Step();
    const std::vector<engine::Ref<AI::ZoneBounds>> inRight{engine::Ref<AI::ZoneBounds>(bounds)};
    // Asked from Left's own position, so the bounds must rule Left out before distance is
    // compared.
    EXPECT_EQ(points.TryGetClosestRestPointInBounds({-3.0f, 0.0f, 0.0f}, *worker, inRight), &right);
    EXPECT_EQ(points.TryGetClosestRestPointInBounds({}, *worker, {}), nullptr) << "no bounds hold no point";

    left.SetCharacter(other);
    right.SetCharacter(third);
    EXPECT_EQ(points.TryGetClosestRestPoint({}, *worker), nullptr);
}

} // namespace Quorvane::Characters::Tests
