/*
 * Builds the row of a post: title, date, text, then a picture or a clip, and a like bar. What the
 * player does is kept in the shared touched record rather than in the widgets, since a row can be
 * destroyed and built again. The handlers write to that record, and SpawnRow reads it back to
 * restore the opened text, the clip's place and the like.
 */
#include "partners/news/NewsItem.h"

#include "platform/video/VideoPlayer.h"
#include "platform/widgets/RichText.h"
#include "shell/Screens.h"

namespace {

constexpr qsizetype LongestWholeText = 280;
/// What a reader hears for a picture that opens a page of the app.
const QString OpensPage = QStringLiteral("Ouvrir la page");

void ShowText(Label* label, const QString& text, const QString& condText,
              const std::shared_ptr<NewsItem::Touched>& touched) {
    // An empty condText means that the text was short enough. A post opened earlier stays whole
    // when its row is built again, and only a shortened text gets a tap.
    const bool isWhole = condText.isEmpty() || touched->expanded;
    label->SetText(isWhole ? text : condText);
    if (isWhole) return;
    label->OnClick([label, text, touched] {
        touched->expanded = true;
        label->SetText(text);
        // One tap is enough, so the handler is removed; this comes last, after its captures have
        // been used.
        label->OnClick({});
    });
}

void ShowVideo(SceneObject* container, const QString& address,
               const std::shared_ptr<NewsItem::Touched>& touched) {
    container->SetActive(true);
    auto* player = container->Find<VideoPlayer>("VideoPlayer");
    player->SetUrl(address);
    player->OnError.Subscribe(player, [](const QString&) { Toast::Show("Impossible de lire cette vidéo"); });
    // Far from the view, the row goes, and its player with it; the clip comes back paused where it was.
    player->KeepPlaceIn({touched, &touched->clipPlace});
    // The place handed over above shares ownership of touched, so it outlives the row. Without a
    // place there is nothing to resume, and the player is not prepared in advance.
    if (touched->clipPlace) player->Prepare();
}

void ShowLiked(Button* likeBar) {
    likeBar->Find<Label>("LikeText")->SetColor(Qt::blue);
    likeBar->Find<Image>("Image")->SetColor(Qt::white);
    likeBar->SetInteractable(false);
}

/// The like shows at once; `undo` takes it back if it never reached the server.
void SendLike(const QString& request, const QString& id, Action undo) {
    Json body{{"actu", id}, {"appUUID", Config().appUUID}};
    if (Config().currentNamespace) body["namespace"] = Config().currentNamespace->id;
    Http().SendHTTPRequestAsJSON(
        request, body, &Gui(),
        [](const HTTPResponse& response) {
            Toast::Show(OptionalField<QString>(response.AsJson(), "message"));
        },
        [undo](UserRefresh::Known known, const std::shared_ptr<void>&) {
            // Only a like known never to have been sent is taken back; when the outcome is unclear
            // it stays, as the server may have counted it.
            if (known == UserRefresh::Known::NeverSent) undo();
            return false;  // The link tells how it ended.
        });
}

}  // namespace

QString NewsItem::CondensedText() const {
    // A text of 280 is shown whole and one of 281 is cut. The size counts UTF-16 units, with any
    // tags in the text included.
    if (text.size() <= LongestWholeText) return {};
    return RichText::Truncate(text, LongestWholeText) + " ... <color=blue>Voir plus</color>";
}

QString NewsItem::VideoAddress() const {
    const QString address = QString(videoURL).replace("https", "http").remove("backend.");
    // The scheme is tested on the rewritten address. An empty address, a relative path or another
    // scheme gives an empty string, which SpawnRow takes as no clip.
    const QString scheme = QUrl(address).scheme();
    return scheme == "http" || scheme == "https" ? address : QString();
}

SceneObject* NewsItem::SpawnRow(SceneObject* parent, QQmlComponent* rowTemplate, const Sprite& picture,
                                const QString& likeRequest, Action redirect) const {
    SceneObject* row = parent->Spawn(rowTemplate);
    row->Find<Label>("Name")->SetText(title);
    row->Find<Label>("Date")->SetText(date);
    ShowText(row->Find<Label>("Text"), text, CondensedText(), touched);

    if (!image.isEmpty()) {
        auto* frame = row->Find<Image>("Image");
        frame->SetActive(true);
        frame->SetSprite(picture);
        // Without a page, the picture shows but gets neither caption nor tap, and the redirect is
        // dropped.
        if (!page.isEmpty()) {
            frame->SetCaption(OpensPage);
            frame->OnClick(std::move(redirect));
        }
    } else if (const QString address = VideoAddress(); !address.isEmpty()) {
        ShowVideo(row->Find("VideoContainer"), address, touched);
    }

    auto* likeBar = row->Find<Button>("LikeBar");
    likeBar->Find<Label>("LikeText")->SetNumber(numberLike);
    likeBar->OnClick([likeBar, likeRequest, id = id, touched = touched] {
        touched->liked = true;
        auto* text = likeBar->Find<Label>("LikeText");
        auto* heart = likeBar->Find<Image>("Image");
        // The colours are read here, before ShowLiked replaces them. The label and the heart
        // belong to the bar, so they may be touched only while the guarded pointer shows that the
        // bar still exists.
        const auto undo = [=, bar = QPointer(likeBar), textColor = text->Color(),
                           heartColor = heart->Color()] {
            touched->liked = false;
            if (!bar) return;  // Built again from its record, the row shows no like.
            text->SetColor(textColor);
            heart->SetColor(heartColor);
            bar->SetInteractable(true);
        };
        SendLike(likeRequest, id, undo);
        ShowLiked(likeBar);
    });
    const User* user = Config().SignedInUser();
    // The record's whoLiked does not hold a like given since it was fetched; touched->liked covers
    // that when the row is built again.
    if (touched->liked || (user && whoLiked.contains(user->id))) ShowLiked(likeBar);
    return row;
}
