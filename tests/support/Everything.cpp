/*
 * Binds the test component's fields and handlers to the text names that the factory knows them by,
 * and holds the one journal that its instances write to.
 */
#include "support/Everything.h"

namespace Zarno::Test {

// Built on the first call and shared by the whole process, so entries from an earlier test stay
// until someone clears them.
std::vector<std::string>& Everything::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// RuntimeState follows ticks because it marks the field named just before it; bumps, lastText and
// lastObject get no name here.
void Everything::Register(ComponentFactory& factory) {
    factory.Register<Everything>("Everything")
        .Field("flag", &Everything::flag)
        .Field("count", &Everything::count)
        .Field("speed", &Everything::speed)
        .Field("ticks", &Everything::ticks)
        .RuntimeState()
        .Field("label", &Everything::label)
        .Field("size", &Everything::size)
        .Field("offset", &Everything::offset)
        .Field("tint", &Everything::tint)
        .Field("target", &Everything::target)
        .Field("peer", &Everything::peer)
        .Field("spawn", &Everything::spawn)
        .Field("sound", &Everything::sound)
        .Field("numbers", &Everything::numbers)
        .Field("targets", &Everything::targets)
        .Field("main", &Everything::main)
        .Field("entries", &Everything::entries)
        .Handler("Bump", &Everything::Bump)
        .Handler("Reset", &Everything::Reset)
        .Handler("Say", &Everything::Say)
        .Handler("Point", &Everything::Point)
        .Handler("Scale", &Everything::Scale)
        .Handler("Spawn", &Everything::Spawn);
}

}  // namespace Zarno::Test
