#pragma once

// What the wrappers of device contexts (CDC) and GDI objects (CGdiObject) share: the handle member they
// attach and detach, and the temporary wrappers FromHandle hands out, one per handle, kept until the
// handle's object goes.
#include <memory>
#include <unordered_map>
#include <utility>

#include "framework/include/WinDef.h"

// Fails when the wrapper holds a handle already or is given none.
template <typename Handle> BOOL AttachHandle(Handle& member, Handle handle)
{
    if (member || !handle)
        return FALSE;
    member = handle;
    return TRUE;
}

template <typename Handle> Handle DetachHandle(Handle& member)
{
    return std::exchange(member, nullptr);
}

template <typename Handle, typename Wrapper, Handle Wrapper::*Member> class TemporaryWrappers {
public:
    // The handle's temporary wrapper; make() makes it the first time it is asked for.
    template <typename Make> static Wrapper* For(Handle handle, Make make)
    {
        std::unique_ptr<Wrapper>& temporary = Map()[handle];
        if (!temporary) {
            temporary = make();
            (*temporary).*Member = handle;
        }
        return temporary.get();
    }

    // Lets the handle's wrapper go, leaving the object alone: a temporary never deletes it.
    static void Forget(Handle handle)
    {
        const auto found = Map().find(handle);
        if (found == Map().end())
            return;
        DetachHandle((*found->second).*Member);
        Map().erase(found);
    }

    static void ForgetAll()
    {
        for (auto& [handle, wrapper] : Map())
            DetachHandle((*wrapper).*Member);
        Map().clear();
    }

private:
    static std::unordered_map<Handle, std::unique_ptr<Wrapper>>& Map()
    {
        // Never destroyed: what it holds may outlive the windowing system, which is gone before static objects are.
        static auto* temporaries = new std::unordered_map<Handle, std::unique_ptr<Wrapper>>;
        return *temporaries;
    }
};
