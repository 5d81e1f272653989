/*
 * Finds a working match script by trial: each candidate input script is simulated from its start,
 * and the first frame where a condition holds decides whether the script is kept. PlanDeathLaunch
 * extends `plan.shot.script` in two steps, a launch that crafts death and a launch of that death
 * element, and puts the shorter script back when a step fails. PlanMatchEnd uses it with the
 * banner as the condition and then looks for the winner scene. MenuAgain searches on from that
 * scene's frame, so it needs a plan that PlanMatchEnd has filled in.
 */
#include "match_plan.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

namespace sdl_test {

namespace {

bool BannerShown(Sim& sim) {
    const host::Object* banner = sim.Engine().Find("Canvas/Banner");
    return sim.Engine().ActiveScene() == 1 && banner != nullptr && banner->ActiveSelf();
}

}  // namespace

bool FindClearPair(Sim& sim, const std::string& a, const std::string& b, host::Vec3& first,
                   host::Vec3& second) {
    // The clearer the line the better, but a crowded arena may offer only a narrow one.
    for (const float clearance : {1.0f, 0.8f, 0.6f}) {
        if (FindPairWithClearance(sim, a, b, clearance, first, second)) {
            return true;
        }
    }
    return false;
}

bool FindPairWithClearance(Sim& sim, const std::string& a, const std::string& b, float clearance,
                           host::Vec3& first, host::Vec3& second) {
    // Doubles as the "nothing found" mark: while it is still 1e9, no pair has passed, and `first`
    // and `second` are as the caller left them.
    float best = 1e9f;
    std::vector<host::Object*> everyone;
    for (host::Object* o : sim.Engine().Objects()) {
        // Elements of every kind are gathered here, since any of them can stand in the way, not
        // just those playing `a` or `b`.
        if (o->tag == "Element" && o->ActiveInHierarchy()) {
            everyone.push_back(o);
        }
    }
    for (host::Object* f : ElementsOf(sim.Engine(), a)) {
        for (host::Object* x : ElementsOf(sim.Engine(), b)) {
            if (f == x) {
                continue;
            }
            const host::Vec2 p0 = f->Position().XY();
            const host::Vec2 p1 = x->Position().XY();
            const host::Vec2 d = p1 - p0;
            bool clear = true;
            for (host::Object* o : everyone) {
                if (o == f || o == x) {
                    continue;
                }
                const host::Vec2 q = o->Position().XY() - p0;
                // Clamping keeps the nearest point on the segment between the two elements. With d
                // = (4, 0) and q = (1, 0.9), t is 4/16 = 0.25, the nearest point is (1, 0) and the
                // distance 0.9, which passes a clearance of 0.8 but not 1.
                const float t = std::clamp((q.x * d.x + q.y * d.y) / d.SqrMagnitude(), 0.0f, 1.0f);
                clear = clear && host::Vec2::Distance(q, d * t) > clearance;
            }
            if (clear && d.Magnitude() < best) {
                best = d.Magnitude();
                first = f->Position();
                second = x->Position();
            }
        }
    }
    return best < 1e9f;
}

long PlanDeathLaunch(MatchPlan& plan, long maxFrames, const std::function<bool(Sim&)>& landed) {
    Shot& shot = plan.shot;
    plan.arenaLoaded =
        FirstFrameWhere(shot, maxFrames, [](Sim& s) { return s.Engine().ActiveScene() == 1; });
    std::fprintf(stderr, "arena %ld\n", plan.arenaLoaded);
    if (plan.arenaLoaded < 0) {
        return -1;
    }
    // The three attempts start 30, 70 and 110 frames after the arena loads, so each finds the
    // elements at a later moment.
    const long craftAt = plan.arenaLoaded + 30;
    const std::string lead = shot.script;
    for (int attempt = 0; attempt < 3; ++attempt) {
        host::Vec3 fire;
        host::Vec3 earth;
        {
            Sim sim(shot);
            // The positions must come from the very frame at which the slingshot begins, so the
            // simulation stops there.
            sim.RunTo(craftAt + attempt * 40);
            if (!FindClearPair(sim, "Fire", "Earth", fire, earth)) {
                std::fprintf(stderr, "no pair %zu %zu\n", ElementsOf(sim.Engine(), "Fire").size(),
                             ElementsOf(sim.Engine(), "Earth").size());
                continue;
            }
            shot.script = lead + Slingshot(sim, craftAt + attempt * 40, 0, fire, earth, 1.5f);
        }
        const long crafted = FirstFrameWhere(shot, craftAt + attempt * 40 + 240, [](Sim& s) {
            return !ElementsOf(s.Engine(), "Death").empty();
        });
        if (crafted < 0) {
            shot.script = lead;
            continue;
        }
        const std::string withCraft = shot.script;
        const long launchAt = crafted + 20;
        for (const char* goal : {"GoalP1", "GoalP2"}) {
            for (const float pull : {2.0f, 1.5f, 2.5f}) {
                {
                    Sim sim(shot);
                    sim.RunTo(launchAt);
                    const auto deaths = ElementsOf(sim.Engine(), "Death");
                    if (deaths.empty()) {
                        break;
                    }
                    const host::Vec3 target = sim.Find(goal).Position();
                    shot.script = withCraft + Slingshot(sim, launchAt, 0,
                                                        deaths.front()->Position(), target, pull);
                }
                const long at = FirstFrameWhere(shot, launchAt + 300, landed);
                if (at > 0) {
                    // The script keeps both launches on this path, so the caller can replay the
                    // run.
                    return at;
                }
                // Drops the launch that missed, so the next goal or pull starts from the craft
                // alone.
                shot.script = withCraft;
            }
        }
        shot.script = lead;
    }
    return -1;
}

bool PlanMatchEnd(MatchPlan& plan, long maxFrames) {
    plan.bannerShown = PlanDeathLaunch(plan, maxFrames, BannerShown);
    if (plan.bannerShown < 0) {
        return false;
    }
    // A winner scene that never comes leaves -1 here while the result is still true, so callers
    // check `winnerScene` themselves.
    plan.winnerScene = FirstFrameWhere(plan.shot, plan.bannerShown + 400,
                                       [](Sim& s) { return s.Engine().ActiveScene() == 2; });
    return true;
}

std::string TournamentStart(const std::array<std::string, 4>& names) {
    std::string script = CC_HEALTH_ONE
        "{\"frame\": 5, \"click\": \"Canvas/PanelGame/ButtonClose\"}\n"
        "{\"frame\": 7, \"click\": \"Canvas/ButtonTournament\"}\n"
        "{\"frame\": 8, \"click\": \"Canvas/PanelTournament/ButtonFour\"}\n";
    // The names are entered on frames 9 to 12, ahead of the match click on 14. They go into the
    // JSON unescaped, so they must hold no quote or backslash.
    int frame = 9;
    for (const std::string& name : names) {
        script += "{\"frame\": " + std::to_string(frame++) +
                  ", \"text\": \"Canvas/PanelTournament/NameInput\", \"value\": \"" + name +
                  "\", \"submit\": true}\n";
    }
    return script + "{\"frame\": 14, \"click\": \"Canvas/PanelTournamentProgress/ButtonMatch\"}\n";
}

long MenuAgain(const MatchPlan& plan) {
    // Scene 0 is also where these runs begin, so without the frame test the opening menu would
    // match at once.
    return FirstFrameWhere(plan.shot, plan.winnerScene + 400, [&](Sim& s) {
        return s.Engine().Frame() > plan.winnerScene && s.Engine().ActiveScene() == 0;
    });
}

}  // namespace sdl_test
