#pragma once
// A fan of message cards that opens and closes (the letters, the pie
// letters). Each card flies along a cubic Bézier path that first rises or
// falls to its target height and then slides across, on the quadratic
// ease-in-out over 1 s; a second message slides aside while the fan is open.
//
//   _objects                    the cards
//   _positionStart, _scaleStart per card: local position and scale when closed
//   _positionLast, _scaleLast   per card: local position and scale when open
//   _enatherMessage             the second message
//   _orentation                 +1 / -1: the side it slides to
//   _open, _close               the open and close buttons
//   _closeMain                  the main close button
//   _open1                      the "open" hint, shown only while closed
//   _itsOpen                    the fan is open
//
// _position and _scale hold each card's place at the start of the running
// animation; opening while closing (or the reverse) starts from there.
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace tavelle {

class OpenAndCloseMassageWings : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> _objects;
    std::vector<glm::vec3> _positionStart;
    std::vector<glm::vec3> _scaleStart;
    std::vector<glm::vec3> _positionLast;
    std::vector<glm::vec3> _scaleLast;
    std::vector<glm::vec3> _position;
    std::vector<glm::vec3> _scale;
    engine::Ref<engine::GameObject> _enatherMessage;
    float _orentation = 1.f;
    engine::Ref<engine::GameObject> _open;
    engine::Ref<engine::GameObject> _close;
    engine::Ref<engine::GameObject> _closeMain;
    engine::Ref<engine::GameObject> _open1;
    bool _itsOpen = false;

    static void describe(engine::TypeBuilder<OpenAndCloseMassageWings>& t);

    void Open();
    void Close();
    // Puts every card at its closed place and scale at once.
    void FasClose();
    // Shows the hint exactly when the fan is closed.
    void OpenClose();
    // Shows the hint when `f`; the main close button exactly when open.
    void Off(bool f);

    // The card path's point at eased fraction `k` from `from` to `to`.
    static glm::vec3 CardPathPoint(const glm::vec3& from, const glm::vec3& to, float k);

private:
    void capture();
    void setButtons(bool on);
    engine::Routine cardPath(size_t card, glm::vec3 toPosition, glm::vec3 toScale);
    engine::Routine sidePath(glm::vec3 toPosition, glm::vec3 toScale);
};

}  // namespace tavelle
