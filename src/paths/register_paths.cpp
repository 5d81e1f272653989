/*
 * Makes the path types known to the scene type registry, so that scene data can describe them.
 * Points, segments and paths go in as records, and the follower is added last with Add instead.
 */
#include "paths/register_paths.hpp"

#include "host/scene/type_registry.hpp"
#include "paths/follower.hpp"
#include "paths/path.hpp"
#include "paths/point.hpp"
#include "paths/segment.hpp"

namespace cauldron {

void RegisterPathsTypes(host::TypeRegistry& types) {
    // Records first: the follower holds a path of segments of points.
    types.AddRecord<paths::Point>("Point", [](host::TypeDescription<paths::Point>& d) {
        d.Field("anchor", &paths::Point::anchor).Range(-1000.0, 1000.0);
        d.Field("control", &paths::Point::control).Range(-1000.0, 1000.0);
    });
    types.AddRecord<paths::Segment>("Segment", [](host::TypeDescription<paths::Segment>& d) {
        d.Field("p0", &paths::Segment::p0);
        d.Field("p1", &paths::Segment::p1);
    });
    // Path supplies its own description because its segment list is private and out of a lambda's
    // reach here.
    types.AddRecord<paths::Path>("Path", &paths::Path::Describe);
    types.Add<paths::Follower>("Follower");
}

}  // namespace cauldron
