#pragma once

// The one stand-in of its kind, made and put in the framework's place (by `use`, e.g. UsePrompts) the
// first time it is asked for. Never destroyed: the framework may ask it to the very end.
template <typename StandIn, typename Use> StandIn& InstalledStandIn(Use use)
{
    static StandIn* const standIn = [&] {
        auto* made = new StandIn;
        use(made);
        return made;
    }();
    return *standIn;
}
