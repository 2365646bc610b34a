#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace vesk::update {

// The two timers of the version check, behind a small interface so that tests drive them by hand
// instead of waiting ten minutes.
class UpdateTimer
{
public:
    virtual ~UpdateTimer() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    virtual bool isActive() const = 0;
};

// The program's timer: a QTimer whose tick calls `onTick`.
class QtUpdateTimer : public UpdateTimer
{
public:
    QtUpdateTimer(const QString &name, int intervalMs, bool singleShot, QObject *parent = nullptr)
        : m_timer(parent)
    {
        m_timer.setObjectName(name);
        m_timer.setInterval(intervalMs);
        m_timer.setSingleShot(singleShot);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            if (m_onTick)
                m_onTick();
        });
    }
    void onTick(std::function<void()> tick) { m_onTick = std::move(tick); }
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    void setInterval(int ms) override { m_timer.setInterval(ms); }
    int interval() const override { return m_timer.interval(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_onTick;
};

} // namespace vesk::update
