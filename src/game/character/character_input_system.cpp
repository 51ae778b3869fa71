/*
 * Gathers touches, on-screen buttons and keys into one CharacterInput per update. The order
 * matters: button flags and joysticks are refreshed first, because Compose reads both, and the
 * camera's drag is handled in between. Pause drops the drag and the joysticks but leaves presses
 * noted by the buttons for the next update.
 */
#include "game/character/character_input_system.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "game/character/action_buttons.h"
#include "game/character/character_controller_system.h"
#include "game/character/tps_camera.h"
#include "game/gun/gun_data_singleton.h"
#include "game/level/level_state.h"
#include "game/names/anim_c.h"
#include "morva/input/finger_input.h"

namespace Game {

using Game::TPSCameraComp;
using Morva::Input::Finger;
using Morva::Input::JoyStickComp;
namespace FingerInput = Morva::Input::FingerInput;

namespace {

// The exact middle counts as right: on a screen 1000 wide, 499 is left and 500 is right.
MovementJoystickSide SideOf(const Finger& finger) {
    return finger.pos.x < static_cast<float>(Engine::Screen::Width()) * 0.5f ? MovementJoystickSide::Left
                                                                             : MovementJoystickSide::Right;
}

void LetGo(TPSCameraComp& camera) {
    camera.inputStarted = false;
    camera.fingerId = -1;
}

void Look(TPSCameraComp& camera) {
    // Letting go here means that a drag under way does not resume when input is enabled again; it
    // takes a new touch.
    if (camera.disableInput) return LetGo(camera);
    // Once a finger holds the camera the search is skipped, so a second finger cannot take the
    // drag over. A finger qualifies only on the frame it goes down, off the UI and on the right
    // half.
    for (int i = 0; i < FingerInput::Count() && !camera.inputStarted; ++i) {
        const Finger finger = FingerInput::GetByIdx(i);
        camera.inputStarted = finger.DownThisFrameNoUI() && SideOf(finger) == MovementJoystickSide::Right;
        if (camera.inputStarted) camera.fingerId = finger.id;
    }
    if (!camera.inputStarted) return;

    const Finger finger = FingerInput::GetById(camera.fingerId);
    // Ends the drag for the next update only; the movement of the finger's last frame still turns
    // the camera below.
    camera.inputStarted = !finger.upThisFrame;
    const Vec2 turn = finger.DeltaInch() * camera.inputSensitivity;
    // At a pitch of -60 and a sensitivity of 60, half an inch of upward drag asks for -90 and is
    // held at -80. Yaw has no limit.
    camera.rotation.x = std::clamp(camera.rotation.x - turn.y, -TPSCameraComp::MaxPitch, TPSCameraComp::MaxPitch);
    camera.rotation.y += turn.x;
}

}  // namespace

void CharacterInputSystem::Awake() { Creation::Instantiate(GetWorld(), PrefabReferences::Instance().characterInputUI); }

void CharacterInputSystem::Update() {
    UpdateActionButtons();
    UpdateJoysticks();
    Q().For<TPSCameraComp>(Look);
    // Compose flips the crouch toggle as it runs, so it must run once per update. That holds while
    // a single character matches.
    Q().For<CharacterControllerComp>([this](CharacterControllerComp& character) { character.input = Compose(); });
}

void CharacterInputSystem::Pause() {
    Q().For<TPSCameraComp>(LetGo);
    UpdateJoysticks(Finger::Default(AlwaysAcceptedFingerId));
}

void CharacterInputSystem::UpdateActionButtons() {
    Q().For<CharacterActionButtonComp>([](CharacterActionButtonComp& button) {
        // Reading also clears the note, so each press shows up in just one update, however long it
        // waited.
        button.downThisFrame = std::exchange(button.actionButtonMono->isPressed, false);
        button.upThisFrame = std::exchange(button.actionButtonMono->isReleased, false);
        // A quick tap can be pressed and released between two updates. Both flags are then true
        // for this one, and down ends up false.
        button.down = (button.down || button.downThisFrame) && !button.upThisFrame;
    });
}

void CharacterInputSystem::UpdateJoysticks() {
    Morva::Input::JoystickSystem::OfferFingers([this](const Finger& finger) { UpdateJoysticks(finger); });
}

void CharacterInputSystem::UpdateJoysticks(const Finger& finger) {
    Q().For<MovementJoystickComp, JoyStickComp>([&](MovementJoystickComp& movement, JoyStickComp& joystick) {
        joystick.Step(finger, SideOf(finger) == movement.side);
    });
}

template <class Action>
bool CharacterInputSystem::WasPressed() const {
    bool pressed = false;
    // Looks only at buttons that also carry the Action component; with several of them, one press
    // is enough.
    Q().Include<Action>().template For<CharacterActionButtonComp>(
        [&](CharacterActionButtonComp& button) { pressed |= button.downThisFrame; });
    return pressed;
}

CharacterInput CharacterInputSystem::Compose() const {
    CharacterInput input{
        .moveAxisForward = Engine::Input::GetAxisRaw("Vertical"),
        .moveAxisRight = Engine::Input::GetAxisRaw("Horizontal"),
        .cameraRotation = Engine::Camera::Main()->GetTransform().Rotation(),
        .jumpDown = Engine::Input::GetKeyDown(Engine::KeyCode::Space) || WasPressed<JumpActionButtonComp>()};
    Q().Include<MovementJoystickComp>().For<JoyStickComp>([&](JoyStickComp& joystick) {
        // A held joystick replaces both key axes, even when it rests at zero; an untouched one
        // leaves the keys in force.
        if (!joystick.input.inputStarted) return;
        input.moveAxisForward = joystick.input.inputDirection.y;
        input.moveAxisRight = joystick.input.inputDirection.x;
    });
    // Sets the request and never withdraws it here, so a later update without a press does not
    // cancel it.
    if (WasPressed<ChangeWeaponActionButtonComp>()) GunDataSingleton::Instance().tryChangeWeapon = true;
    Q().For<CrouchActionButtonComp, CharacterActionButtonComp>(
        [&](CrouchActionButtonComp& toggle, CharacterActionButtonComp& button) {
            // The value before the flip picks the wish: from standing, the first press sends
            // crouchDown and the second crouchUp.
            if (button.downThisFrame) {
                Engine::Log::Info("{}", toggle.crouching ? "Crouch Up" : "Crouch Down");
                (toggle.crouching ? input.crouchUp : input.crouchDown) = true;
                toggle.crouching = !toggle.crouching;
            } else if (input.jumpDown) {
                // A jump stands a crouched character up. Were the toggle left set, the button would show him
                // crouched, and its next press would only ask him to stand.
                toggle.crouching = false;
            }
            // Written on every update, pressed or not, so the button also follows a toggle that a
            // jump cleared.
            if (toggle.animator) toggle.animator->SetBool(AnimC::Bool::Crouch, toggle.crouching);
        });
    return input;
}

}  // namespace Game
