#pragma once
// A multicast event of parameterless callbacks (ChangeLangText). The list
// of callbacks is an immutable snapshot swapped in with a compare-and-swap
// loop, so adding or removing is safe while the event is being raised (a
// callback removed during a raise may still receive that raise).
#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tavelle {

using ChangeLangText = std::function<void()>;

class ChangeLangEvent {
public:
    ChangeLangEvent() : list_(std::make_shared<const List>()) {}
    ChangeLangEvent(const ChangeLangEvent&) = delete;
    ChangeLangEvent& operator=(const ChangeLangEvent&) = delete;

    // Returns an id for Remove.
    int Add(ChangeLangText fn) {
        const int id = nextId_.fetch_add(1);
        update([&](List& l) { l.emplace_back(id, fn); });
        return id;
    }
    void Remove(int id) {
        update([&](List& l) { std::erase_if(l, [id](auto& e) { return e.first == id; }); });
    }
    bool HasSubscribers() const { return !list_.load()->empty(); }
    size_t Count() const { return list_.load()->size(); }
    // Calls every callback of the list as it is now.
    void Raise() const {
        auto snapshot = list_.load();
        for (auto& [id, fn] : *snapshot)
            if (fn) fn();
    }

private:
    using List = std::vector<std::pair<int, ChangeLangText>>;
    template <class Change>
    void update(Change&& change) {
        auto current = list_.load();
        for (;;) {
            auto next = std::make_shared<List>(*current);
            change(*next);
            std::shared_ptr<const List> replacement = std::move(next);
            if (list_.compare_exchange_weak(current, replacement)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> list_;
    std::atomic<int> nextId_{1};
};

}  // namespace tavelle
