#pragma once

// Work on files done off the window's thread, one item after another, each result handed to the window as
// it comes: the worker queues it and posts the window a message, and the window takes the queue on its own
// thread, so the window's code stays single-threaded and it never waits on a file (a slow or network
// folder, a large conversion). A thread rather than slices of work between messages because one file can
// take long on its own (a folder on a network, a file the system is slow to give), which would freeze the
// window for that long; the work itself shares nothing with the window but this queue.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "framework/include/WinUser.h"
#include "film/StopRequest.h"

template <class Result> class BackgroundWork {
public:
    // Hands one result to the window.
    using Deliver = std::function<void(Result)>;
    // The work: delivers its results and returns; it asks stop between items, and may hand it to what an
    // item does (a conversion asks it between blocks).
    using Work = std::function<void(const Deliver& deliver, const film::StopRequest& stop)>;

    BackgroundWork() = default;
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;
    ~BackgroundWork() { Stop(); }

    // Runs work on its own thread (after stopping any earlier work); window gets message when a result
    // arrives while none waits to be taken, and once more when the work has ended.
    void Start(HWND window, UINT message, Work work)
    {
        Stop();
        m_shared = std::make_shared<Shared>();
        m_thread = std::thread([shared = m_shared, window, message, work = std::move(work)] {
            work(
                [&](Result result) {
                    bool wasEmpty = false;
                    {
                        const std::lock_guard<std::mutex> lock(shared->mutex);
                        wasEmpty = shared->results.empty();
                        shared->results.push_back(std::move(result));
                    }
                    // One message for what the window has not taken yet, not one a result: 10,000 rows
                    // would otherwise be 10,000 rounds of the window's work for each message.
                    if (wasEmpty)
                        PostMessageA(window, message, 0, 0);
                },
                shared->stop);
            shared->ended = true;
            PostMessageA(window, message, 0, 0);
        });
    }

    // The results delivered since the last call, oldest first.
    std::vector<Result> TakeResults()
    {
        if (!m_shared)
            return {};
        const std::lock_guard<std::mutex> lock(m_shared->mutex);
        return std::exchange(m_shared->results, {});
    }

    // Asks the work to stop: between items, and inside one that asks (a conversion, between blocks).
    void Cancel()
    {
        if (m_shared)
            m_shared->stop.Request();
    }
    bool Cancelled() const { return m_shared && m_shared->stop.Requested(); }

    // True from Start until the work has returned, its results have been taken and its thread has been joined
    // by Finish, or until Stop.
    bool Running() const { return m_thread.joinable(); }
    // True once the work has returned (its last result may still be queued).
    bool Ended() const { return m_shared && m_shared->ended; }

    // Joins the thread of work that has ended once the window has taken every result: a result queued after
    // the window's last take has its message on the way, and the work counts as running until then.
    void Finish()
    {
        if (!m_thread.joinable() || !Ended())
            return;
        {
            const std::lock_guard<std::mutex> lock(m_shared->mutex);
            if (!m_shared->results.empty())
                return;
        }
        m_thread.join();
    }

    // Cancels the work and waits for it to stop, which a conversion does within a block: an output being
    // written is removed, never left half-written. Results not yet taken are dropped.
    void Stop()
    {
        Cancel();
        if (m_thread.joinable())
            m_thread.join();
        m_shared.reset();
    }

private:
    struct Shared {
        std::mutex mutex;
        std::vector<Result> results;
        film::StopRequest stop;
        std::atomic<bool> ended{false};
    };
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
};
