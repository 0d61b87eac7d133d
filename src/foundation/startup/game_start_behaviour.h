// The entry component of the game, on the start-up object. It runs the start-up sequence (the clock, the
// services one after the other, the root container, the first game state) and, for the whole run, forwards the
// engine's frame steps and the application's pause, focus and quit to the Timer, on which everything per-frame
// hangs. Context is set only once the sequence has finished without error.
#pragma once

#include <memory>

#include "engine/loop/task.h"
#include "engine/scene/component.h"
#include "foundation/core/injection.h"
#include "foundation/core/timer.h"

namespace Game::States {

class GameStartBehaviour final : public engine::ComponentOf<GameStartBehaviour> {
public:
    GameStartBehaviour();
    GameStartBehaviour(const GameStartBehaviour& other);
    ~GameStartBehaviour() override;

    // The root container; none until the start-up has finished.
    const std::shared_ptr<Injection::Context>& Context() const { return _context; }
    // Disposes the game states and the root container and starts over. Nothing in the game calls it.
    void Reload();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    engine::Task StartUp();
    void OnPause(bool paused);
    void OnFocus(bool focused);
    void OnQuit();
    void Shutdown();

    std::shared_ptr<Injection::Context> _context;
    std::shared_ptr<Core::Timer> _timer;
    // Holds the root container while the sequence builds it.
    std::shared_ptr<Injection::Context> _building;
    int _pauseConnection = 0, _focusConnection = 0, _quitConnection = 0;
};

}  // namespace Game::States
