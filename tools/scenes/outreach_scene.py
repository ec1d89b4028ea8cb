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
    return obj("ReviewPanel", [rect(stretch=True), image("", color="#1d1a36b3", raycastTarget=True),
                               comp("ShowHide", target="."),
                               comp("ReviewButtonNotifi", card="Card", buttons="Card/Links",
                                    googlePlay=links["googlePlay"], appStore=links["appStore"])],
               [card], active=False)


def outreach_scene():
    stations_kit.write_template("AdLayer", ad_layer())
    stations_kit.write_template("ReviewPanel", review_panel())
