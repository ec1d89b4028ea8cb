"""The outreach templates: the rewarded-video layer of the game manager
(the built-in clip and its "no video" note) and the review panel.

The clip shows the game's own pictures: the garden, the cauldron and the
shop, each with one of the cast's portraits and a line of text, inside a
gilded screen frame, with a countdown badge, a progress bar and a close
button that appears once the clip may be skipped."""
import scene_kit as kit
import stations_kit
from scene_kit import button, binding, comp, image, obj, rect, text

CREAM = "#fff6e0ff"
INK = "#4a2f20ff"
SHADE = "#17142cd9"  # the night-blue shade behind a panel: the house stays readable, clearly behind

# (backdrop, portrait, caption key, height of the picture in the window) for each picture of the clip
CLIP_FRAMES = [
    ("bg_garden", "portrait_Tavelle", "AdClipGarden", -400),
    ("bg_cauldron", "portrait_Brownie", "AdClipCauldron", 250),
    ("bg_shop", "portrait_Duzadez", "AdClipShop", -400),
]
SCREEN_Y = 230


def label(name, key, size, pos, box, color=INK, anchor=(0.5, 0.5)):
    return obj(name, [rect(anchor, box, pos),
                      text("", size=size, color=color, bestFit=True, minSize=24, maxSize=size, wrap=True),
                      comp("LocalizedText", key=key)])


def clip_frame(i, backdrop, portrait, caption, shift):
    window = obj("Window", [rect((0.5, 0.5), (888, 648), (0, SCREEN_Y)), image("", color="#1d1a36ff"),
                            comp("Mask", showMaskGraphic=True)], [
        # the part of the picture where its story happens fills the window
        obj("Picture", [rect((0.5, 0.5), (888, 1776), (0, shift)), image(backdrop)]),
        obj("Ring", [rect((0, 0), (250, 250), (140, 140)), image("portrait_ring")], [
            obj("Portrait", [rect((0.5, 0.5), (210, 210), (0, 0)), image(portrait, preserveAspect=True)])]),
    ])
    return obj("Frame%d" % (i + 1), [rect(stretch=True)], [
        window, label("Caption", caption, 46, (0, -300), (800, 200))], active=(i == 0))


def clip():
    frames = [clip_frame(i, *f) for i, f in enumerate(CLIP_FRAMES)]
    children = [
        obj("Ribbon", [rect((0.5, 1), (760, 190), (0, -230)), image("ribbon_title", imageType="sliced")], [
            label("Title", "AdClipTitle", 52, (0, 8), (600, 110), color=CREAM)]),
        obj("CaptionCard", [rect((0.5, 0.5), (900, 280), (0, -300)), image("panel_parchment", imageType="sliced")]),
    ] + frames + [
        obj("ScreenFrame", [rect((0.5, 0.5), (1000, 760), (0, SCREEN_Y)), image("ad_screen_frame")]),
        obj("Badge", [rect((0.5, 0.5), (160, 160), (430, SCREEN_Y + 330)), image("ad_badge")], [
            obj("Countdown", [rect((0.5, 0.5), (120, 100), (0, 0)),
                              text("6", size=64, color=CREAM, bestFit=True, minSize=24, maxSize=64)])]),
        obj("Track", [rect((0.5, 0.5), (800, 40), (0, -520)), image("ad_progress_track", imageType="sliced")], [
            obj("Fill", [rect((0, 0.5), (800, 40), (0, 0), pivot=(0, 0.5)),
                         image("ad_progress_fill", imageType="sliced")], scale=[0, 1, 1])]),
        label("Watch", "AdClipWatch", 40, (0, -620), (900, 120), color=CREAM),
        button("Close", (1, 1), (140, 140), (-100, -100), "button_close", [binding("Clip", "Close")], children=()),
    ]
    # references are paths from the template's root
    fields = {"frames": ["Clip/Frame%d" % (i + 1) for i in range(len(CLIP_FRAMES))],
              "countdown": "Clip/Badge/Countdown", "closeButton": "Clip/Close", "progress": "Clip/Track/Fill",
              "seconds": 6.0, "skipAfter": 3.0}
    return obj("Clip", [rect(stretch=True), image("", color="#1d1a36f2", raycastTarget=True),
                        comp("AdClip", **fields)], children, active=False)


def no_ads_note():
    return obj("NoAds", [rect((0.5, 1), (900, 200), (0, -420)), image("panel_parchment", imageType="sliced")], [
        label("Text", "NoAds", 44, (0, 0), (800, 150))], active=False)


def ad_layer():
    keys = kit.load("Content/ads.json")
    return obj("AdLayer", [rect(stretch=True),
                           comp("PlayAdd", clip="Clip#AdClip", noAds="NoAds",
                                appKeyApple=keys["appKeyApple"], appKeyAndroid=keys["appKeyAndroid"])],
               [clip(), no_ads_note(),
                # keeps the supporters' list of the store fresh from the remote configuration
                obj("SupportersLoader", [comp("PatreonScroll", itsLoader=True)])])


def link_button(name, sprite, url, social=True, extra=()):
    b = button(name, (0.5, 0.5), (150, 150), (0, 0), sprite,
               [comp("ClickBinding", operation="OpenUrl")], tag="")
    b["components"].insert(3, comp("OpenURL", url=url, social=social))
    b["components"].extend(extra)
    return b


SUPPORT = "Card/Links/Button (Legacy)"


def review_panel():
    links = kit.load("Content/links.json")
    stars = [obj("Star%d" % (i + 1), [rect((0.5, 0.5), (96, 96), ((i - 2) * 104, 6)), image("review_star")])
             for i in range(5)]
    support = link_button("Button (Legacy)", "link_support", links["patreon"], social=False)
    support["components"].append(comp("VkOrPatron", image=SUPPORT, images=["link_support", "link_support"],
                                      openURL=SUPPORT + "#OpenURL", vkUrl=links["vkDonate"], patreonUrl=links["patreon"]))
    row = obj("Links", [rect((0.5, 0.5), (700, 170), (0, -470)),
                        comp("HorizontalLayoutGroup", spacing=40, childAlignment="middle-center")], [
        link_button("YouTube", "link_video", links["youtube"]),
        link_button("vk", "link_community", links["vk"]),
        link_button("Inst", "link_pictures", links["instagram"]),
        support,
    ])
    rate = button("Rate", (0.5, 0.5), (600, 150), (0, -250), "button_primary", [binding(".", "Rewiew")], tag="",
                  children=[label("Label", "ReviewRate", 48, (0, 4), (520, 110), color=CREAM)])
    close = button("Close", (1, 1), (130, 130), (-20, -20), "button_close", [binding(".", "Hide")], tag="")
    card = obj("Card", [rect((0.5, 0.5), (900, 1240), (0, 0)), image("panel_parchment", imageType="sliced")], [
        obj("Ribbon", [rect((0.5, 1), (720, 170), (0, -20)), image("ribbon_title", imageType="sliced")], stars),
        obj("Tavelle", [rect((0.5, 0.5), (420, 420), (0, 230)), image("tavelle_bust", preserveAspect=True)]),
        label("Ask", "ReviewAsk", 44, (0, -70), (780, 190)),
        rate,
        label("Follow", "ReviewFollow", 40, (0, -370), (780, 80)),
        row,
        close,
    ])
    # The shade dims the house behind the card and takes every touch around it.
    shade = obj("Shade", [rect(stretch=True), image("", color=SHADE, raycastTarget=True)])
    return obj("ReviewPanel", [rect(stretch=True), comp("ShowHide", target="."),
                               comp("ReviewButtonNotifi", card="Card", buttons="Card/Links",
                                    googlePlay=links["googlePlay"], appStore=links["appStore"])],
               [shade, card], active=False)


def outreach_scene():
    stations_kit.write_template("AdLayer", ad_layer())
    stations_kit.write_template("ReviewPanel", review_panel())


# ---------------------------------------------------------------- the shell's outreach screens

SETTINGS = "ShellCanvas/SettingsScreen"
MORE = SETTINGS + "/More"
SUPPORTERS = "ShellCanvas/SupportersScreen"
CONSENT = "PrivacyConsent"


def round_link(name, sprite, comps, sound="little_click"):
    """A round link button of the settings' card: its icon is the button."""
    b = button(name, (0.5, 0.5), (104, 104), (0, 0), sprite, [], sound=sound)
    b["components"].extend(comps)
    return b


def offer_button(name, pos, icon, key, bindings, extra=()):
    """A wide button of the settings' card: an icon and its line."""
    return button(name, (0.5, 0.5), (400, 150), pos, "button_primary", bindings, children=[
        obj("Icon", [rect((0.5, 0.5), (96, 96), (-130, 6)), image(icon)]),
        label("Label", key, 34 if extra else 38, (50, 22 if extra else 4), (250, 80 if extra else 110), color=CREAM),
    ] + list(extra))


def settings_card():
    """The card under the settings panel: the news film for coins with the
    day's count, the supporters' list, and the links out of the game."""
    links = kit.load("Content/links.json")
    row = MORE + "/Links"
    count = obj("Count", [rect((0.5, 0.5), (250, 46), (50, -40)),
                          text("0 / 10", size=32, color=CREAM, bestFit=True, minSize=24, maxSize=32),
                          comp("NewsCountWatched")])
    news = offer_button("News", (-210, 90), "link_news", "NewsOffer",
                        [binding("GameManager/AdCanvas/AdLayer", "ShowAdNews", component="PlayAdd", first=True)],
                        extra=[count])
    supporters = offer_button("Supporters", (210, 90), "link_scroll", "SupportersOpen",
                              [binding(SUPPORTERS, "Show", component="ShowHide", first=True)])
    supporters["components"][-1]["nameRecord"] = "pop_up_open"

    def open_url(url, social):
        return [comp("OpenURL", url=url, social=social), comp("ClickBinding", operation="OpenUrl", component="OpenURL")]

    support = round_link("Support", "link_support", open_url(links["patreon"], False))
    support["components"].append(comp("VkOrPatron", image=row + "/Support", images=["link_support", "link_support"],
                                      openURL=row + "/Support#OpenURL", vkUrl=links["vkDonate"],
                                      patreonUrl=links["patreon"]))
    buttons = [
        round_link("YouTube", "link_video", open_url(links["youtube"], True)),
        round_link("Instagram", "link_pictures", open_url(links["instagram"], True)),
        round_link("VK", "link_community", open_url(links["vk"], True)),
        round_link("Facebook", "link_chat", open_url(links["facebook"], True)),
        support,
        round_link("OtherGame", "link_game", [comp("OpenGameLink", googlePlay=links["otherGooglePlay"],
                                                    appStore=links["otherAppStore"])]),
        round_link("Rate", "link_rate", [comp("ReviewButton", googlePlay=links["googlePlay"], appStore=links["appStore"]),
                                         comp("ClickBinding", operation="Open", component="ReviewButton")]),
        round_link("Privacy", "link_privacy", [comp("URLManager", nameRequest="Privacy", defoltURL=links["privacy"]),
                                               comp("ClickBinding", operation="OpenSocialURL", component="URLManager")]),
    ]
    social = comp("SocialNetworkLangControl", **{k: row + "/" + k for k in ("Instagram", "YouTube", "VK", "Facebook")})
    links_row = obj("Links", [rect((0.5, 0.5), (840, 130), (0, -95)),
                              comp("HorizontalLayoutGroup", spacing=12, childAlignment="middle-center"), social],
                    buttons)
    return obj("More", [rect((0.5, 0.5), (880, 400), (0, -860)), image("panel_parchment", imageType="sliced")],
               [news, supporters, links_row])


def supporters_screen():
    """The supporters' names, 30 at a time, scrolling by one every 2 s."""
    base = SUPPORTERS + "/Panel"
    panel = obj("Panel", [rect((0.5, 0.5), (940, 1640), (0, -70)), image("panel_parchment", imageType="sliced"),
                          comp("PatreonScroll", str1=base + "/Names")], [
        obj("Ribbon", [rect((0.5, 1), (760, 180), (0, 8)), image("ribbon_title", imageType="sliced")], [
            label("Title", "SupportersTitle", 54, (0, 12), (600, 100), color=CREAM)]),
        button("Close", (0.5, 1), (130, 130), (430, -30), "button_close",
               [binding(SUPPORTERS, "Hide", component="ShowHide", first=True)], sound="pop_up_close"),
        obj("Heart", [rect((0.5, 1), (110, 110), (-330, -200)), image("link_support")]),
        label("Thanks", "SupportersThanks", 38, (60, -200), (640, 130), anchor=(0.5, 1)),
        obj("Names", [rect((0.5, 0.5), (780, 1200), (0, -110)),
                      text("", size=34, bestFit=True, minSize=24, maxSize=34, wrap=True, align="upper-center")]),
    ])
    shade = obj("Shade", [rect(stretch=True), image("", color=SHADE, raycastTarget=True)])
    return obj("SupportersScreen", [rect(stretch=True), comp("ShowHide")], [shade, panel], active=False)


def privacy_consent():
    """The first step of a new game, over everything: the policy's link, a
    tick box that starts empty and the button that goes on. Its buttons
    carry no "Button" tag: the opening story and the panels' gating switch
    those off, and nothing may switch off the way through the consent."""
    links = kit.load("Content/links.json")
    card = CONSENT + "/Screen/Card"
    root = CONSENT
    next_button = button("Next", (0.5, 0.5), (560, 150), (0, -465), "button_secondary",
                         [binding(root, "Next", component="PoliticConfedantional", first=True)], sound="", tag="",
                         children=[label("Label", "PrivacyNext", 50, (0, 4), (480, 110))])
    next_button["components"][2]["interactable"] = False
    catcher = button("Catcher", (0.5, 0.5), (560, 150), (0, -465), "",
                     [binding(root, "Refuse", component="PoliticConfedantional", first=True)], sound="", tag="")
    catcher["components"][1]["color"] = "#ffffff01"
    box = button("Box", (0.5, 0.5), (130, 130), (-340, -330), "check_box",
                 [binding(root, "Check", component="PoliticConfedantional", first=True)], sound="", tag="",
                 children=[obj("Tick", [rect((0.5, 0.5), (110, 110), (6, 8)), image("check_tick")], active=False)])
    # The agreement's line ticks the box too: a tap on the words is the
    # player's way of saying yes as much as a tap on the box.
    agree_tap = button("AgreeTap", (0.5, 0.5), (620, 150), (80, -330), "",
                       [binding(root, "Check", component="PoliticConfedantional", first=True)], sound="", tag="")
    agree_tap["components"][1]["color"] = "#ffffff01"
    read = button("Read", (0.5, 0.5), (640, 140), (0, -150), "button_primary",
                  [binding(root, "Click", component="PoliticConfedantional", first=True)], sound="", tag="",
                  children=[obj("Icon", [rect((0.5, 0.5), (96, 96), (-240, 6)), image("link_privacy")]),
                            label("Label", "PrivacyRead", 40, (50, 4), (480, 110), color=CREAM)])
    panel = obj("Card", [rect((0.5, 0.5), (940, 1420), (0, -40)), image("panel_parchment", imageType="sliced")], [
        obj("Ribbon", [rect((0.5, 1), (760, 180), (0, 8)), image("ribbon_title", imageType="sliced")], [
            label("Title", "PrivacyTitle", 54, (0, 12), (600, 100), color=CREAM)]),
        obj("Tavelle", [rect((0.5, 0.5), (380, 380), (0, 400)), image("tavelle_bust", preserveAspect=True)]),
        label("Text", "PrivacyText", 40, (0, 90), (800, 290)),
        read,
        box,
        label("Agree", "PrivacyAgree", 38, (80, -330), (620, 150), anchor=(0.5, 0.5)),
        agree_tap,
        next_button,
        catcher,
        obj("Hint", [rect((0.5, 0.5), (780, 84), (0, -592)),
                     text("", size=34, color="#a0412dff", bestFit=True, minSize=24, maxSize=34, wrap=True),
                     comp("LocalizedText", key="PrivacyTickFirst")], active=False),
    ])
    screen = obj("Screen", [rect(stretch=True)], [
        # the shade takes every touch: nothing behind the consent reacts
        obj("Shade", [rect(stretch=True), image("", color="#1d1a36ee", raycastTarget=True)]),
        panel,
    ], active=False)
    return obj(CONSENT, [comp("Canvas", referenceResolution=[1080, 2160], matchWidthOrHeight=0.5, sortOrder=40),
                         comp("TagNotDestroed"),
                         comp("PoliticConfedantional", next=card + "/Next", click=card + "/Box/Tick",
                              screen=CONSENT + "/Screen", box=card + "/Box", catcher=card + "/Catcher",
                              hint=card + "/Hint", fade=card + "/Next/Label", url=links["privacy"])],
               [screen])
