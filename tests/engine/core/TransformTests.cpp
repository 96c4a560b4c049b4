/*
 * Exercises a scene's transform hierarchy: poses under a parent, reparenting, sibling order, moves
 * in either space, and the stored world matrix. Each test gets an empty active scene from the
 * fixture, creates objects in it and works on references to their transforms. Expected poses are
 * written out as numbers where they can be worked out by hand. The last test instead multiplies
 * the local poses up the parent chain and compares that product with the matrix the transform
 * returns.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/testing/TestEngine.h"

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace engine;
using engine::testing::TestEngine;

namespace
{
// Compares component by component with an absolute tolerance, because rotations go through sines
// and cosines and rarely give exact zeros and ones.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The scene is registered with a builder that adds nothing, so the root counts checked
        // below include just the objects a test makes.
        t->Scenes().RegisterScene("S", [](Scene&) {});
        t.LoadScene("S");
        scene = t->Scenes().ActiveScene();
    }
    TestEngine t;
    // Borrowed from the engine above, which owns the scene; valid once SetUp has loaded it.
    Scene* scene = nullptr;
};
} // namespace

TEST_F(TransformTest, ChildPoseFollowsParentAndPointConversionsRoundTrip)
{
    Transform& parent = scene->CreateGameObject("P").GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Quat::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    Transform& child = scene->CreateGameObject("C", &parent).GetTransform();
    // The child's offset passes through scale, rotation and position in turn: (0, 0, 1) doubles to
    // (0, 0, 2), turns to (2, 0, 0), and the parent's position brings it to (12, 0, 0).
    child.SetLocalPosition({0, 0, 1});
    // +Z of a parent turned 90 degrees about Y points along world +X.
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(parent.Forward(), {1, 0, 0});
    // The same quarter turn that takes +Z to +X takes +X to -Z.
    ExpectNear(parent.Right(), {0, 0, -1});
    ExpectNear(child.LossyScale(), {2, 2, 2});
    Vector3 p{3, 4, 5};
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint(p)), p);
    ExpectNear(parent.InverseTransformDirection(parent.TransformDirection(p)), p);
}

TEST_F(TransformTest, ReparentingKeepsOrDropsTheWorldPose)
{
    Transform& a = scene->CreateGameObject("A").GetTransform();
    a.SetPosition({1, 2, 3});
    Transform& b = scene->CreateGameObject("B").GetTransform();
    b.SetPosition({-5, 0, 0});
    b.SetRotation(Quat::Euler(0, 45, 0));

    // With true the world pose is kept, so the local pose has to be worked out anew under b, which
    // is both moved and turned. Only b is still a root afterwards.
    a.SetParent(&b, true);
    ExpectNear(a.Position(), {1, 2, 3});
    EXPECT_EQ(a.Parent(), &b);
    EXPECT_EQ(scene->RootCount(), 1);

    // With false the local pose is kept and the object may jump in the world. Without a parent the
    // two positions are the same numbers.
    a.SetParent(nullptr, false);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(scene->RootCount(), 2);
    ExpectNear(a.Position(), a.LocalPosition());
}

TEST_F(TransformTest, SiblingOrderAndMoveToLast)
{
    Transform& p = scene->CreateGameObject("P").GetTransform();
    Transform& c1 = scene->CreateGameObject("1", &p).GetTransform();
    Transform& c2 = scene->CreateGameObject("2", &p).GetTransform();
    Transform& c3 = scene->CreateGameObject("3", &p).GetTransform();
    // Moving the first child to the end shifts the others down by one: 1, 2, 3 becomes 2, 3, 1.
    c1.SetAsLastSibling();
    EXPECT_EQ(p.GetChild(0), &c2);
    EXPECT_EQ(p.GetChild(1), &c3);
    EXPECT_EQ(p.GetChild(2), &c1);
    EXPECT_EQ(c1.GetSiblingIndex(), 2);
    // Find goes by the object's name, not by index: there is no child at index 3 here.
    EXPECT_EQ(p.Find("3"), &c3);
}

TEST_F(TransformTest, TranslateAndRotateInSelfAndWorldSpace)
{
    Transform& a = scene->CreateGameObject("A").GetTransform();
    a.SetRotation(Quat::Euler(0, 90, 0));
    // In Self space the step is turned by the object's rotation first, so one unit along its own
    // +Z moves it along world +X.
    a.Translate({0, 0, 1}, Space::Self);
    ExpectNear(a.Position(), {1, 0, 0});
    // In World space the step is added unturned, which takes (1, 0, 0) to (1, 0, 1).
    a.Translate({0, 0, 1}, Space::World);
    ExpectNear(a.Position(), {1, 0, 1});
    // The second quarter turn about Y makes 180 degrees in all, so forward is -Z.
    a.Rotate({0, 90, 0}, Space::World);
    ExpectNear(a.Forward(), {0, 0, -1});
    // A quarter turn about the object's own X axis tips forward down to -Y. About the world's X
    // axis the same turn would take -Z up to +Y, so the sign tells the two spaces apart.
    a.Rotate({90, 0, 0}, Space::Self);
    ExpectNear(a.Forward(), {0, -1, 0});
}

namespace
{
// The world matrix worked out afresh from the poses, level by level, for comparison with the kept one.
Matrix4x4 WorldMatrixOfPoses(const Transform& t)
{
    // Read from right to left: scale, then rotate, then translate. In another order the scale or
    // the rotation would also act on the local position.
    const Matrix4x4 local = glm::translate(Matrix4x4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
                            glm::scale(Matrix4x4(1.0f), t.LocalScale());
    // The parent's matrix goes on the left, since a point is taken into the parent's space before
    // it goes further up. The recursion ends at a root, whose local matrix is its world matrix.
    return t.Parent() ? WorldMatrixOfPoses(*t.Parent()) * local : local;
}

void ExpectMatrixNear(const Matrix4x4& a, const Matrix4x4& b, const std::string& after)
{
    // glm matrices are indexed by column first, then row, and the failure message names them in
    // that order.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(a[c][r], b[c][r], 1e-5f) << "column " << c << ", row " << r << " after " << after;
}
} // namespace

// The world matrix is kept between reads: each change above or at a transform, read before or not, must show.
TEST_F(TransformTest, TheWorldMatrixFollowsEveryChangeAboveItAfterItWasRead)
{
    // Leaf and sibling share a parent, so one change above them must reach both; other is a second
    // root for the middle to move to.
    Transform& root = scene->CreateGameObject("Root").GetTransform();
    Transform& middle = scene->CreateGameObject("Middle", &root).GetTransform();
    Transform& leaf = scene->CreateGameObject("Leaf", &middle).GetTransform();
    Transform& sibling = scene->CreateGameObject("Sibling", &middle).GetTransform();
    Transform& other = scene->CreateGameObject("Other").GetTransform();
    other.SetPosition({0, 5, 0});
    leaf.SetLocalPosition({0, 0, 1});
    sibling.SetLocalPosition({1, 0, 0});

    // The changes build on one another and run in this order: the middle must be back under the
    // root before the root's last move can reach it, and by then the leaf is a root that stays
    // put.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"the root moved",
         [&] {
             root.SetPosition({3, 0, 0});
         }},
        {"the root turned", [&] { root.SetRotation(Quat::Euler(0, 90, 0)); }},
        {"the middle scaled",
         [&] {
             middle.SetLocalScale({2, 1, 2});
         }},
        {"the middle turned in its own space",
         [&] {
             middle.Rotate({30, 0, 0}, Space::Self);
         }},
        {"the leaf moved",
         [&] {
             leaf.SetLocalPosition({0, 1, 1});
         }},
        {"the middle went under another parent", [&] { middle.SetParent(&other, true); }},
        {"the other parent moved",
         [&] {
             other.SetPosition({-4, 5, 0});
         }},
        {"the leaf left its parent", [&] { leaf.SetParent(nullptr, false); }},
        {"the middle came back under the root", [&] { middle.SetParent(&root, false); }},
        {"the root moved again",
         [&] {
             root.Translate({0, 0, 2}, Space::World);
         }},
    };
    for (const auto& [name, change] : changes)
    {
        // Read both children first, so that what the change must replace is kept.
        (void)leaf.LocalToWorldMatrix();
        (void)sibling.LocalToWorldMatrix();
        change();
        // The leaf is read before the middle, so a stale parent must be noticed through its child.
        // The sibling comes next, when that read may already have refreshed the middle, and must
        // still see that its own matrix is out of date.
        ExpectMatrixNear(leaf.LocalToWorldMatrix(), WorldMatrixOfPoses(leaf), name);
        ExpectMatrixNear(sibling.LocalToWorldMatrix(), WorldMatrixOfPoses(sibling), name);
        ExpectMatrixNear(middle.LocalToWorldMatrix(), WorldMatrixOfPoses(middle), name);
    }
}
