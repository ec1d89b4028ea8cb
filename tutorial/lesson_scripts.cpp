#include "tutorial/lesson_scripts.h"

ENGINE_COMPONENT(tavelle::SceneLoadedTutor2, "SceneLoadedTutor2")
ENGINE_COMPONENT(tavelle::SceneLoadedTutor3, "SceneLoadedTutor3")
ENGINE_COMPONENT(tavelle::SceneLoadedTutor4, "SceneLoadedTutor4")
ENGINE_COMPONENT(tavelle::SceneLoadedTutor5, "SceneLoadedTutor5")
ENGINE_COMPONENT(tavelle::SceneLoadedTutor6, "SceneLoadedTutor6")
ENGINE_COMPONENT(tavelle::SceneLoadedTutor7, "SceneLoadedTutor7")
ENGINE_COMPONENT(tavelle::SceneLoadedTutor8, "SceneLoadedTutor8")
ENGINE_COMPONENT(tavelle::SceneLoadedTutor9, "SceneLoadedTutor9")
ENGINE_COMPONENT(tavelle::SceneLoadedTutor10, "SceneLoadedTutor10")
ENGINE_COMPONENT(tavelle::SceneLoadedTutor11, "SceneLoadedTutor11")
