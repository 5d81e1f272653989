#include "paths/follower.hpp"

#include "host/core/engine.hpp"
#include "host/core/random.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron::paths {

using host::Vec2;
using host::Vec3;

namespace {

// The random points lie in a square of this half-width around the origin, world units.
constexpr float kPointRange = 50.0f;
// The point count is at least 2 and below this.
constexpr int kPointLimit = 20;

const host::Color kPathColor{0.0f, 0.0f, 1.0f, 1.0f};
const host::Color kLinkColor{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace

std::vector<Vec2> Follower::RandomPoints() const {
    host::Random& random = GetEngine().GetRandom();
    std::vector<Vec2> randomPoints;
    // A fresh bound before every point: the first two always come, each further one with a
    // chance that falls as the list grows.
    while (true) {
        const int bound = random.Range(2, kPointLimit);
        if (static_cast<int>(randomPoints.size()) >= bound) {
            break;
        }
        const float x = random.Range(-kPointRange, kPointRange);
        const float y = random.Range(-kPointRange, kPointRange);
        randomPoints.emplace_back(x, y);
    }
    return randomPoints;
}

void Follower::Start() {
    if (!object1 || !object2) {
        GetEngine().Log().Log("Follower on \"" + GetObject().name +
                              "\": object1 and object2 must name objects of the scene; going "
                              "straight to the menu");
        return;
    }
    path.SetSegments(RandomPoints());
    points = path.CalculateEvenlySpacedPoints(spacing, timeInterval);
    if (!points.empty()) {
        object1->SetPosition(Vec3(points.front()));
        object2->SetPosition(Vec3(points.back()));
    }
}

void Follower::Update() {
    // Without its two objects the opening cannot be shown; the game goes on to the menu.
    if (!object1 || !object2) {
        GetEngine().LoadScene(kMenuScene);
        return;
    }
    if (!finished && points.size() < 2) {
        // A spacing longer than the whole path leaves nothing to travel along and no direction
        // to leave in: end at once with the direction the scene gave.
        object2->SetActive(false);
        finished = true;
    }
    if (finished) {
        Leave();
        return;
    }

    const float maxStep = pathSpeed * GetEngine().DeltaTime();
    object1->SetPosition(
        Vec3(Vec2::MoveTowards(object1->Position().XY(), points.front(), maxStep)));
    object2->SetPosition(Vec3(Vec2::MoveTowards(object2->Position().XY(), points.back(), maxStep)));
    if (points.size() < kEndPoints) {
        EndTravel();
    } else {
        if (Vec2::Distance(object1->Position().XY(), points.front()) <= kReachDistance) {
            points.erase(points.begin());
        }
        if (Vec2::Distance(object2->Position().XY(), points.back()) <= kReachDistance) {
            points.pop_back();
        }
    }
    DrawLine(points);
}

void Follower::EndTravel() {
    direction = (points[1] - points[0]).Normalized();
    finished = true;
    object2->SetActive(false);
}

void Follower::Leave() {
    const float distance = straigthSpeed * GetEngine().DeltaTime();
    object1->SetPosition(object1->Position() + Vec3(direction) * distance);
    GetEngine().LoadScene(kMenuScene);
}

void Follower::Skip() {
    finished = true;
    GetEngine().LoadScene(kMenuScene);
}

void Follower::DrawLine(const std::vector<Vec2>& linePoints) {
    host::Engine& engine = GetEngine();
    for (std::size_t i = 1; i < linePoints.size(); ++i) {
        engine.DrawDebugLine(Vec3(linePoints[i - 1]), Vec3(linePoints[i]), kPathColor,
                             kDebugLineSeconds);
    }
    if (linePoints.empty()) {
        return;
    }
    engine.DrawDebugLine(Vec3(linePoints.front()), object1->Position(), kLinkColor,
                         kDebugLineSeconds);
    engine.DrawDebugLine(Vec3(linePoints.back()), object2->Position(), kLinkColor,
                         kDebugLineSeconds);
}

void Follower::Describe(host::TypeDescription<Follower>& d) {
    d.Field("object1", &Follower::object1).Required();
    d.Field("object2", &Follower::object2).Required();
    d.Field("straigthSpeed", &Follower::straigthSpeed).Range(0.0, host::limits::kSpeed);
    d.Field("direction", &Follower::direction).Range(-1.0, 1.0);
    d.Field("pathSpeed", &Follower::pathSpeed).Range(0.0, host::limits::kSpeed);
    d.Field("finished", &Follower::finished);
    d.Field("timeInterval", &Follower::timeInterval).Range(0.001, 1.0);
    d.Field("spacing", &Follower::spacing).Range(0.1, 1.0e6);
    d.Field("path", &Follower::path);
    d.Field("points", &Follower::points);
    d.Method("Skip", &Follower::Skip);
}

}  // namespace cauldron::paths
