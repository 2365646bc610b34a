#pragma once

namespace vesk::notify {

// The interval of the poll timer. While nothing new arrives it grows by 6000 ms per poll cycle
// (2000 at the tick, 2000 + 2000 after the reply) up to 180000 ms, and by 2000 ms per tick beyond
// that; news that could not be shown brings it back to a quick 1000 (+ 2000) ms.
class PollSchedule
{
public:
    static constexpr int StartInterval = 5000;
    static constexpr int NoUserInterval = 1000;
    static constexpr int Step = 2000;
    static constexpr int GrowthLimit = 180000;

    int interval() const { return m_interval; }

    // A tick of the timer: without a user the interval drops to 1000 ms, with one it grows by a
    // step (without bound here).
    void tick(bool hasUser);
    // After a reply: back to 1000 ms when it carried news that was not shown, else a step while
    // below the limit; then, in every case, another step while below the limit.
    void replyHandled(bool unshownNews);

private:
    int m_interval = StartInterval;
};

} // namespace vesk::notify
