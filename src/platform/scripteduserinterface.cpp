/*
 * Stands in for the user in tests. Constructing it installs it as ui() and keeps the interface it
 * replaced, and destroying it puts that one back, so nested instances restore correctly only when
 * destroyed in reverse order. Each call is recorded in a public list and then answered from the
 * front of its queue.
 */
#include "platform/scripteduserinterface.h"

namespace vesk {

namespace {

// Moves the front answer out and drops it. An empty queue gives nullopt, and so does a queued
// nullopt, which scripts a cancel.
template<typename T> std::optional<T> takeFront(std::deque<std::optional<T>> &queue)
{
    std::optional<T> answer;
    if (!queue.empty()) {
        answer.swap(queue.front());
        queue.pop_front();
    }
    return answer;
}

} // namespace

ScriptedUserInterface::ScriptedUserInterface()
    : m_previous(setUserInterface(this))
{}

ScriptedUserInterface::~ScriptedUserInterface()
{
    setUserInterface(m_previous);
}

UserInterface::Button ScriptedUserInterface::message(const Message &message, QWidget *)
{
    messages.append(message);
    if (onMessage)
        onMessage(message);
    if (!buttonAnswers.empty()) {
        const Button answer = buttonAnswers.front();
        buttonAnswers.pop_front();
        return answer;
    }
    // Unscripted: what a user pressing Enter on the box would get.
    const int buttons = message.buttons == 0 ? int(Button::Ok) : message.buttons;
    // Checked in this order, so Yes|No answers Yes, Ok|Cancel answers Ok, and a box with buttons 0
    // counts as Ok.
    for (Button button : {Button::Ok, Button::Yes, Button::No, Button::Cancel}) {
        if (buttons & int(button))
            return button;
    }
    return Button::Ok;
}

std::optional<QString> ScriptedUserInterface::askText(const QString &caption, const QString &prompt,
                                                      const QString &initial, QWidget *)
{
    questions.append({caption, prompt, initial});
    return takeFront(textAnswers);
}

std::optional<UserInterface::FileAnswer> ScriptedUserInterface::saveFile(const FileRequest &request,
                                                                         QWidget *)
{
    fileRequests.append(request);
    return takeFront(fileAnswers);
}

std::optional<UserInterface::FileAnswer> ScriptedUserInterface::openFile(const FileRequest &request,
                                                                         QWidget *parent)
{
    // Shares saveFile's record and queue, so open and save requests interleave in fileRequests and
    // consume fileAnswers in call order.
    return saveFile(request, parent);
}

QStringList ScriptedUserInterface::messageTexts() const
{
    QStringList texts;
    texts.reserve(messages.size());
    for (const Message &message : messages)
        texts.append(message.text);
    return texts;
}

} // namespace vesk
