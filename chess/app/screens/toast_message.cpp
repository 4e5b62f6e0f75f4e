/*
 * Queues notices and lets a single routine show them in turn.
 */
#include "chess/app/screens/toast_message.h"

namespace ReDuzur {

void ToastMessage::ShowToastMessage(std::string text) {
    messages.push_back(std::move(text));
    if (!isMessageActive) Run(ShowQueuedMessages());
}

Routine ToastMessage::ShowQueuedMessages() {
    // While this is set, ShowToastMessage only adds to the queue, and the loop below picks the new
    // text up.
    isMessageActive = true;
    while (!messages.empty()) {
        message->SetText(std::move(messages.front()));
        messages.pop_front();
        root->SetActive(true);
        co_await engine::RealSeconds(duration);
        message->SetText("");
        root->SetActive(false);
    }
    isMessageActive = false;
}

}  // namespace ReDuzur
