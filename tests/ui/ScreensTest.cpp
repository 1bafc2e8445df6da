/*
 * Runs the screen manager on small templates written to the test's assets and checks what is
 * drawn, what is announced and which cameras and overlays are on. Most tests write any special
 * templates, call Start, and then move about with Go, Pop and Back, each of which waits until
 * transitions are over. A test that looks at the middle of a transition calls the manager itself
 * and steps a few frames. Events pile up in the base fixture until TakeEvents empties them.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "ui/UITest.h"
#include "ui/cameras/ScreenCameras.h"
#include "ui/controls/GestureController.h"
#include "ui/screens/KelvoPopupBase.h"
#include "ui/screens/KelvoScreenManager.h"
#include "ui/screens/ScreenTransitionListener.h"

class Screens : public UITest {
protected:
    using Code = KelvoUIEventCode;
    static constexpr auto k_home = ScreenNames::HomeScreen;
    static constexpr auto k_race = ScreenNames::RaceScreen;
    static constexpr auto k_upgrade = ScreenNames::UpgradeScreen;
    static constexpr auto k_info = PopupNames::GenericInfo;
    static constexpr auto k_settings = PopupNames::SettingsPopup;
    static constexpr auto k_lesson = OverlayNames::FTUE_Event_Dropzone;
    static constexpr auto k_otherLesson = OverlayNames::FTUE_Event_Leaderboard;

    Screens() {
        for (const char* name : {"Home", "Race", "Upgrade", "Info", "Settings", "Lesson", "OtherLesson"}) Write(name);
    }

    /// Each covers the window, opaque unless its image is given other fields.
    void Write(const std::string& a_name, const std::string& a_fields = "", const std::string& a_image = "") {
        // a_fields lands in the SpyScreen and a_image in the Image. Writing a name again replaces
        // the plain template from the constructor, and has to happen before Start, which already
        // loads the prewarmed ones.
        WriteAsset(
            "resources/" + a_name + ".json",
            R"({"Canvas": {}, "CanvasGroup": {}, "Animator": {"m_controller": "animations/Screen"}, "Image": {)" +
                a_image + R"(}, "KelvoAnimatedUI": {}, "ScreenEventCollector": {}, "SpyScreen": {)" + a_fields + "}}");
    }
    /// The upgrade screen is prewarmed.
    void MakeManager() {
        // BoostsInfoPopup points at a template that the constructor doesn't write, so that a
        // failing load can be tested. The RaceB variant is likewise written just by the test that
        // needs it.
        Spawn(R"({"KelvoScreenManager": {"m_defaultScreen": "HomeScreen",
            "m_screens": [{"m_id": "HomeScreen", "m_prefabPath": "Home", "m_prewarm": true},
                          {"m_id": "RaceScreen", "m_prefabPath": "Race", "m_enableABTesting": true,
                           "m_abTests": [{"m_abGroup": "B", "m_prefabPath": "RaceB"}]},
                          {"m_id": "UpgradeScreen", "m_prefabPath": "Upgrade", "m_prewarm": true}],
            "m_popups": [{"m_id": "GenericInfo", "m_prefabPath": "Info"}, {"m_id": "SettingsPopup", "m_prefabPath": "Settings"},
                         {"m_id": "BoostsInfoPopup", "m_prefabPath": "Missing"}],
            "m_overlays": [{"m_id": "FTUE_Event_Dropzone", "m_prefabPath": "Lesson"},
                           {"m_id": "FTUE_Event_Leaderboard", "m_prefabPath": "OtherLesson"}]}})");
    }
    // Waits for the default screen to open and the prewarming to finish, then drops their events
    // so that tests start from an empty log.
    void Start() {
        MakeManager();
        Settle();
        TakeEvents();
    }
    static KelvoScreenManager& Manager() { return *KelvoScreenManager::Instance(); }
    void Go(ScreenNames a_screen, const Boxed& a_payload = {}) {
        Manager().OpenScreen(a_screen, a_payload);
        Settle();
    }
    void Pop(PopupNames a_popup, KelvoScreenManager::CloseCallback a_onClose = {}) {
        Manager().OpenPopup(a_popup, {}, std::move(a_onClose));
        Settle();
    }
    void Back() {
        Hit(Key::Escape);
        Settle();
    }
    /// The names of all that is drawn, back to front.
    static std::string Shown() {
        auto canvases = Scenes::Current().FindComponents<Canvas>();
        // The sort is stable, so canvases with equal orders keep the sequence in which the scene
        // returned them.
        std::ranges::stable_sort(canvases, {}, &Canvas::SortingOrder);
        std::string names;
        for (const Canvas* canvas : canvases) {
            if (canvas->IsEnabled()) names += (names.empty() ? "" : " ") + canvas->Name();
        }
        return names;
    }
};

TEST_F(Screens, AnnounceEachStageOfTheirLifeInOrder) {
    Start();
    EXPECT_EQ(Shown(), "Home");
    EXPECT_TRUE(Manager().IsScreenInstanceLoaded(k_upgrade));
    Go(k_race, 7);
    EXPECT_EQ(Get<SpyScreen>("Race").payload.ToString(), "7");
    EXPECT_EQ(TakeEvents(":Race"),
              "ScreenCreated:Race ScreenOpened:Race ScreenWillTransitionIn:Race ScreenHasTransitionedIn:Race");
    Go(k_race, 8);
    // Opening the screen that is already open changes nothing: the payload 7 stays, and the next
    // log holds only the events of the closing.
    EXPECT_EQ(Get<SpyScreen>("Race").payload.ToString(), "7");
    Go(k_home);
    EXPECT_EQ(TakeEvents(":Race"), "ScreenWillTransitionOut:Race ScreenClosed:Race ScreenHasTransitionedOut:Race");
    EXPECT_EQ(Shown(), "Home");
}

TEST_F(Screens, ReopeningDuringTheCloseEndsOpenAndVisible) {
    Start();
    Get<SpyScreen>("Home").Close();
    // Four frames in, the close is still under way. Opening again has to cancel it, so no Closed
    // event may follow and the alpha must be back at 1, not stuck partway through the fade.
    Step(4);
    Go(k_home);
    EXPECT_EQ(TakeEvents("Closed"), "");
    EXPECT_EQ(Shown(), "Home");
    EXPECT_EQ(Get<CanvasGroup>("Home").Alpha(), 1.0f);
}

TEST_F(Screens, OneHiddenBehindAnotherGoesAtOnceWhenItClosesButRunsItsWholeClose) {
    Write("Settings", "", R"("m_color": "#FFFFFF80")");
    Start();
    const auto closeUnder = [&](PopupNames a_popup, ScreenNames a_next) {
        Pop(a_popup);
        // The popup fades out over the next screen as the last one goes, which would show through it.
        Manager().ClosePopup(a_popup);
        Manager().OpenScreen(a_next);
        Step(2);
    };
    closeUnder(k_info, k_race);
    // Home was fully covered by the opaque popup, so two frames later it is no longer drawn, while
    // the popup is still fading over Race. Its events keep to the normal timing: just the first of
    // three has been sent, and the rest follow after the wait.
    EXPECT_EQ(Shown(), "Race Info");
    EXPECT_EQ(TakeEvents(":Home"), "ScreenWillTransitionOut:Home");
    Settle();
    EXPECT_EQ(TakeEvents(":Home"), "ScreenClosed:Home ScreenHasTransitionedOut:Home");

    // Seen through the popup, a screen plays its way out.
    closeUnder(k_settings, k_upgrade);
    EXPECT_NE(Shown().find("Race"), std::string::npos);
}

TEST_F(Screens, BackKeyRetracesTheWayThroughPopupsAndScreens) {
    Start();
    Go(k_upgrade);
    Go(k_race);
    Pop(k_settings);
    Pop(k_info);
    // Popups go first, newest before oldest, then the screens in reverse order of opening. The
    // second Home shows that the key does nothing once there is nowhere left to go back to.
    for (const char* shown : {"Race Settings Info", "Race Settings", "Race", "Upgrade", "Home", "Home"}) {
        EXPECT_EQ(Shown(), shown);
        Back();
    }
}

TEST_F(Screens, BackActionsGoWhereTheTemplateSays) {
    Write("Home", R"("m_backActionType": "OpenPopup", "m_backButtonPopup": "GenericInfo")");
    Write("Race", R"("m_backActionType": "GoToScreen", "m_backButtonScreen": "UpgradeScreen")");
    Write("Upgrade", R"("m_backActionType": "RaycastSendBack")");
    Start();
    for (const char* shown : {"Home Info", "Home"}) {
        Back();
        EXPECT_EQ(Shown(), shown);
    }
    Go(k_race);
    // The history would lead back to Home; the template's own action takes Race to Upgrade
    // instead.
    Back();
    Back();  // it has nothing beneath to pass the request to
    EXPECT_EQ(Shown(), "Upgrade");
}

TEST_F(Screens, CloseCallbacksAreLastInFirstOutWhicheverPopupCloses) {
    Start();
    std::string answer;
    Pop(k_info, [&](const BoxedArray& a_data) { answer = a_data.at(0).ToString(); });
    Pop(k_settings);
    Manager().ClosePopup(k_info, {"first"});
    // Callbacks sit on one stack shared by all popups, and opening without one pushes an empty
    // entry. Info's callback is therefore under the empty one from Settings: closing Info first
    // uses up the empty entry, and closing Settings then calls Info's with "second". Both happen
    // within ClosePopup, before another frame.
    EXPECT_EQ(answer, "");
    Manager().ClosePopup(k_settings, {"second"});
    EXPECT_EQ(answer, "second");
    EXPECT_FALSE(Manager().IsAnyPopupOpen());
}

TEST_F(Screens, OpeningATemplateWhosePrewarmHasBegunKeepsThePayload) {
    MakeManager();
    Step();
    // Makes sure that the load is still running; had it finished, the test would not cover an open
    // request that meets a prewarm halfway.
    ASSERT_FALSE(Manager().IsScreenInstanceLoaded(k_upgrade));
    Go(k_upgrade, "parts");
    EXPECT_EQ(Shown(), "Upgrade");
    EXPECT_EQ(Get<SpyScreen>("Upgrade").payload.ToString(), "parts");
}

TEST_F(Screens, BadRequestsAreLoggedAndLeaveTheGameUsable) {
    Start();
    Go(ScreenNames::CarSelectScreen);
    EXPECT_TRUE(m_log.Take("<b>CarSelectScreen</b> not found!"));
    Manager().OpenPopup(PopupNames::BoostsInfoPopup);
    // Presses are blocked from the moment of the request, before a frame has run. The block has to
    // end when the load fails, or the buttons would stay dead after the error.
    EXPECT_FALSE(GestureController::CanPressButton(0.0f, true));
    Settle();
    EXPECT_TRUE(m_log.Take("could not load BoostsInfoPopup"));
    m_log.Take("Missing");
    // An empty array carries no screen name, so the request arrives as None and is dropped with a
    // log entry.
    RouteUIEvent(Code::GoToScreen, BoxedArray{});
    EXPECT_TRUE(m_log.Take("Ignoring goto screen request None!"));
    EXPECT_TRUE(GestureController::CanPressButton(0.0f, false));
    EXPECT_EQ(Shown(), "Home");
}

TEST_F(Screens, DevicesGroupChoosesTheVariantAndADestroyedScreenLoadsAgain) {
    Write("RaceB");
    // Set before Start so that the group is in place when the manager is made. Group 2 picks the
    // template listed under "B".
    m_application->Settings().SetInt(KelvoScreenManager::k_abGroupKey, 2);
    Start();
    Go(k_race);
    Go(k_home);
    // The instance is gone as soon as the event returns, which is why no frame is run before the
    // check. Two Created events in the log at the end prove a second load.
    RouteUIEvent(Code::DestroyScreen, k_race);
    EXPECT_FALSE(Manager().IsScreenInstanceLoaded(k_race));
    Go(k_race);
    EXPECT_EQ(TakeEvents("Created"), "ScreenCreated:RaceB ScreenCreated:RaceB");
}

TEST_F(Screens, OverlaysFollowTheScreensThatManageThem) {
    Write("Home", R"("m_setOverlays": true)");
    Write("Race", R"("m_setOverlays": true, "m_overlays": ["FTUE_Event_Dropzone"],
        "m_optionalOverlays": [["FTUE_Event_Dropzone", "DisabledOneShot"], ["FTUE_Event_Leaderboard", "ActiveOneShot"]])");
    Start();
    // On the first visit to Race the one-shot entries win: the lesson is held back and the other
    // one shown. Upgrade doesn't set overlays, so they stay as they were. On the second visit both
    // one-shots are spent and just the regular lesson opens. Home sets overlays but lists none,
    // which closes everything.
    const std::tuple<ScreenNames, bool, bool> steps[] = {
        {k_race, false, true}, {k_upgrade, false, true}, {k_race, true, false}, {k_home, false, false}};
    for (const auto& [screen, lesson, otherLesson] : steps) {
        Go(screen);
        EXPECT_EQ(Manager().IsOverlayOpen(k_lesson), lesson) << EnumName(screen);
        EXPECT_EQ(Manager().IsOverlayOpen(k_otherLesson), otherLesson) << EnumName(screen);
    }
    EXPECT_EQ(Get<SpyScreen>("Lesson").payload.As<ScreenNames>(), k_race);
}

TEST_F(Screens, PopupCameraIsOnOnlyWhileItsPopupIsShown) {
    Write("Info", R"("m_usePopupScreenspaceCamera": true)");
    // Drawn without a camera, the home screen goes over the popup's; see-through, it leaves the popup in view.
    Write("Home", "", R"("m_color": "#FFFFFF80")");
    Spawn(R"({"name": "Popups", "Camera": {}, "UICameraControllerPopups": {}})");
    Start();
    const Camera& camera = Get<Camera>("Popups");
    EXPECT_FALSE(camera.IsEnabled());
    Pop(k_info);
    EXPECT_EQ(Get<Canvas>("Info").GetCamera(), &camera);
    Manager().ClosePopup(k_info);
    // Two frames into the close the popup is still fading, so its camera has to stay on until the
    // transition is over.
    Step(2);
    EXPECT_TRUE(camera.IsEnabled());
    Settle();
    EXPECT_FALSE(camera.IsEnabled());
}

TEST_F(Screens, UICamerasDrawNewScreensAndTheWorldCameraRidesOnTheMainOne) {
    Spawn(R"({"name": "Main", "position": [0, 2, -9], "Camera": {"m_fieldOfView": 50}})");
    Spawn(R"({"name": "Rig", "ScreenCameras": {"m_worldSpaceCamera": "World", "m_screenSpaceCamera": "Flat"},
              "children": [{"name": "World", "position": [3, 0, 0], "Camera": {}},
                           {"name": "Flat", "Camera": {}}]})");
    Start();
    auto& cameras = Get<ScreenCameras>("Rig");
    Camera& main = Get<Camera>("Main");
    Camera& world = Get<Camera>("World");
    EXPECT_EQ(Get<Canvas>("Home").GetCamera(), &Get<Camera>("Flat"));
    EXPECT_EQ(Get<Canvas>("Home").GetMode(), Canvas::Mode::Camera);
    EXPECT_FALSE(world.IsEnabled());
    EXPECT_EQ(world.EventMask().bits, 0u);
    EXPECT_EQ(Get<Camera>("Flat").EventMask().bits, 0u);

    // The cast gives both elements the same type, without which the list's type couldn't be
    // deduced. With a null camera the world camera returns to the rig. Its local position is zero
    // in both cases, although it began at 3, 0, 0.
    for (Camera* follows : {&main, static_cast<Camera*>(nullptr)}) {
        cameras.SetMainCamera(follows);
        Step();
        EXPECT_EQ(world.Object().Parent(), follows ? &main.Object() : &cameras.Object());
        EXPECT_EQ(world.GetTransform().LocalPosition(), Vec3());
    }
    cameras.SetMainCamera(&main);
    main.SetFieldOfView(35);
    Step();
    EXPECT_EQ(world.FieldOfView(), 35);
    // The world camera starts off, so it is turned on first; otherwise the blur would have nothing
    // to switch off and restore.
    world.SetEnabled(true);
    cameras.OnBlurredBackgroundActive(true);
    EXPECT_FALSE(main.IsEnabled() || world.IsEnabled());
    cameras.OnBlurredBackgroundActive(false);
    EXPECT_TRUE(main.IsEnabled() && world.IsEnabled());
}

TEST_F(Screens, ListenersAndSubscriptionsLastWhileTheirScreenIsShown) {
    SpyScreen& first = ShowScreen(R"({"name": "Part", "ScreenTransitionListener": {}})");
    SpyScreen& second = ShowScreen("");
    auto& listener = Get<ScreenTransitionListener>("Part");
    int heard = 0;
    first.SubscribeTo(Code::Prewarm, [&] { ++heard; });
    RouteUIEvent(Code::Prewarm);
    // The listener moves to the second screen before the first closes, so it must follow its
    // current parent and stay enabled. The subscription belongs to the first screen and ends with
    // the call to Close, not with the transition: the event routed right after it is no longer
    // heard, and the count stays at 1.
    listener.Object().SetParent(&second.Object());
    first.Close();
    RouteUIEvent(Code::Prewarm);
    Settle();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(listener.IsEnabled());
    second.Close();
    Settle();
    EXPECT_FALSE(listener.IsEnabled());
}

class NoticePopup final : public KelvoPopupBase<KelvoPopupData> {};
REGISTER_TYPE(NoticePopup);

TEST_F(Screens, ReadyMadePopupShowsOnlyTheTextsItIsGiven) {
    Show(R"({"name": "Notice", "NoticePopup": {"m_titleText": "Title", "m_bodyText": "Body"},
             "children": [{"name": "Title", "KelvoText": {}}, {"name": "Body", "KelvoText": {}}]})");
    auto& popup = Get<NoticePopup>("Notice");
    popup.RefreshContent(BoxedArray{k_info, KelvoPopupData(LocalisationKeys::None, "Saved")});
    // A payload with just the popup's name carries no texts, so the body from the call before must
    // survive it. The title was given as None and stays hidden.
    popup.RefreshContent(BoxedArray{k_info});
    EXPECT_FALSE(Get<Text>("Title").IsEnabled());
    EXPECT_EQ(Get<Text>("Body").GetText(), "Saved");
}
