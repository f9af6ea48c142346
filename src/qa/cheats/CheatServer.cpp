// The requests that the QA manager sends to the cheat server, and what it does with each reply.
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "engine/ports/Device.h"
#include "engine/storage/Deployment.h"
#include "engine/storage/Preferences.h"
#include "framework/web/HttpRequestCore.h"
#include "qa/cheats/CheatDefinition.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/QaNotices.h"

namespace VeloFramework::Cheats {
namespace {

using engine::Json;
using engine::WebFields;
using engine::WebReply;
using Velomark::Http::HttpRequestCore;

const std::string& DeviceId() { return engine::ThisDevice().Info().uniqueId; }
const std::string& BundleName() { return engine::Deployment().Get("applicationId"); }
const std::string& AppVersion() { return engine::Deployment().Get("applicationVersion"); }

std::string DeviceDescription() {
    const engine::DeviceInfo& info = engine::ThisDevice().Info();
    return info.model + " (" + info.name + ")";
}

/// Reads a reply into a record; nothing, with the reply logged, when it is unreadable or of the wrong shape.
template <class Record>
std::optional<Record> Read(const WebReply& reply) {
    // Two failures are kept apart: a body that yields no JSON object ends here with a warning,
    // while an object with a member of the wrong kind gets as far as the conversion below and is
    // logged as an error.
    const std::optional<Json> json = ReadReplyObject(reply.body, "cheat server reply");
    if (!json) {
        engine::log::Warning("The cheat server's reply is unreadable: {}", engine::log::Excerpt(reply.body));
        return std::nullopt;
    }
    // The records' FromJson functions report a bad member by throwing. Catching that here lets the
    // reply handlers test a plain optional and keeps a JsonError out of the web-request callback.
    try {
        return json->As<Record>();
    } catch (const engine::JsonError& error) {
        engine::log::Error("{} in the cheat server's reply: {}", error.what(), engine::log::Excerpt(reply.body));
        return std::nullopt;
    }
}

/// Empty while no cheat server is set, so that the request fails at once.
std::string AddressOf(std::string_view path) {
    const std::string domain = CheatsManager::Domain();
    return domain.empty() ? domain : domain + std::string(path);
}

/// Sends through the web-request component, when the loaded scenes hold one; the reply is handled only once done.
void PostForm(std::string_view path, const WebFields& form, std::function<void(const WebReply&)> onReply) {
    const auto core = HttpRequestCore::Instance();
    // Without the component the function returns without calling onReply, so callers hear neither
    // success nor failure: VerifyMe then runs neither of its actions and UploadSnapshot raises no
    // event.
    if (!core) return;
    // The handler is moved into the callback because the reply may arrive after this function has
    // returned; a handler must therefore own what it captures and not refer to the caller's
    // locals.
    core->HTTPPOST(AddressOf(path), form, {core, [onReply = std::move(onReply)](const WebReply& reply) {
                                               if (reply.IsDone()) onReply(reply);
                                           }});
}

// The GET counterpart of PostForm, with the same rules: no component means no call of onReply, and
// a reply that is not done is dropped.
void Query(std::string_view path, const WebFields& query, std::function<void(const WebReply&)> onReply) {
    const auto core = HttpRequestCore::Instance();
    if (!core) return;
    core->HTTPGET(AddressOf(path), query, {core, [onReply = std::move(onReply)](const WebReply& reply) {
                                               if (reply.IsDone()) onReply(reply);
                                           }});
}

// Files a downloaded snapshot and offers to apply it. Each path through it ends in exactly one of
// the two download events, so a listener that shows progress can wait for either.
void OnSnapshotDownloaded(const Replies::SnapshotData& data) {
    if (data.success != 1) return CheatsManager::OnDownloadSetFail->Invoke();
    const Replies::Snapshot& bundle = data.bundle;
    // Read before anything is filed, since both the record's time and its file name come from it;
    // on failure neither ReciveSnapshot nor the dialog is reached.
    const std::optional<engine::DateTime> time = engine::DateTime::Parse(bundle.creationTime);
    if (!time) {
        engine::log::Error("The downloaded snapshot's creation time is unreadable: {}",
                           engine::log::Excerpt(bundle.creationTime));
        return CheatsManager::OnDownloadSetFail->Invoke();
    }
    const SnapShot record(*time, SnapShot::FileNameFor(*time), TypeSH::online, bundle.device.description, "", "",
                          bundle.name, bundle.description, true, bundle.version, bundle.device.OS, bundle.idSnapshot);
    CheatsManager::ReciveSnapshot(bundle.json, record);
    // The action copies the text because the record behind `data` belongs to the reply handler and
    // is gone once that returns, whereas the button may be pressed later. Until then the snapshot
    // is filed but not applied.
    const engine::Action apply{CheatsManager::Hub(), [body = bundle.json] { CheatsManager::ApplySnap(body); }};
    ShowDialog("Snapshot download", "Snapshot " + std::to_string(bundle.idSnapshot) + " downloaded successfully",
               {{"Ok", {}}, {"Apply snapshot", apply}});
    CheatsManager::OnDownloadSetSuccess->Invoke();
}

}  // namespace

// Registers this device with the server under the given mail address. A non-zero `success` is
// remembered in the preference "dUIToServer", which CheckSubscribeMe asks for besides the access
// code. A refusal or an unreadable reply leaves a 1 stored earlier in place.
void CheatsManager::SubscribeMe(const std::string& username, bool /*disableTokenCheck*/) {
    engine::log::Info("DUI: " + DeviceId());
    engine::log::Info("Device Description: " + DeviceDescription());
    const engine::Resolution resolution = engine::ThisDevice().CurrentResolution();
    const WebFields form{{"deviceUniqueIdentifier", DeviceId()},
                         {"deviceDescription", DeviceDescription()},
                         {"OS", "Android"},
                         {"mailAddress", username},
                         {"tokenCM", ""},
                         {"bundleName", BundleName()},
                         {"resH", std::to_string(resolution.height)},
                         {"resW", std::to_string(resolution.width)},
                         {"framerate", std::to_string(resolution.refreshRate)}};
    PostForm("/game/devices", form, [](const WebReply& reply) {
        const auto response = Read<Replies::Response>(reply);
        if (!response) return;
        if (response->success != 0) {
            const std::string message = engine::log::Excerpt(response->message);
            ShowToast("SubscribeMe: " + message);
            engine::log::Info(message);
            engine::Prefs().SetInt("dUIToServer", 1);
        } else {
            const std::string message = engine::log::Excerpt(response->message);
            ShowToast("SubscribeMe: Not subscribed (" + message + ")");
            engine::log::Info("Not subscribed (" + message + ")");
        }
    });
}

// Sends the key with the device and bundle, and turns the reply into one of two actions: OnSuccess
// for a non-zero `success`, OnError for a refusal or an unreadable reply. Both are captured by
// value, as the reply can outlast this call.
void CheatsManager::VerifyMe(const std::string& key, engine::Action OnSuccess, engine::Action OnError) {
    const WebFields form{{"deviceUniqueIdentifier", DeviceId()}, {"bundleName", BundleName()}, {"key", key}};
    PostForm("/game/verifyDevice", form, [OnSuccess, OnError](const WebReply& reply) {
        const auto response = Read<Replies::Response>(reply);
        if (!response) return OnError();
        if (response->success != 0) {
            engine::log::Info("Verified");
            ShowToast("Verified");
            return OnSuccess();
        }
        const std::string message = engine::log::Excerpt(response->message);
        ShowToast("VerifyMeError: Not subscribed (" + message + ")");
        engine::log::Info("Not subscribed (" + message + ")");
        OnError();
    });
}

// Takes the server's snapshot id as text. "42" is requested from "/game/snapshots/42", while an
// empty or non-numeric text returns before any request and raises neither download event.
void CheatsManager::DownloadSnapshot(std::string_view idSnapshotServer) {
    engine::log::Info(engine::log::Excerpt(idSnapshotServer));
    const std::optional<int> id = engine::ParseInt(idSnapshotServer);
    if (idSnapshotServer.empty() || !id) return;
    engine::log::Info("{}", *id);
    const WebFields query{{"bundleName", BundleName()}, {"version", AppVersion()}, {"dui", DeviceId()}};
    Query("/game/snapshots/" + std::to_string(*id), query, [](const WebReply& reply) {
        if (const auto data = Read<Replies::SnapshotData>(reply))
            OnSnapshotDownloaded(*data);
        else
            OnDownloadSetFail->Invoke();
    });
}

// Sends a snapshot that has no server id yet, -1 standing for none. A text given in `json` is sent
// in place of the snapshot's own. The handler keeps no pointer to the snapshot, so it may be
// removed while the reply is pending.
void CheatsManager::UploadSnapshot(const SnapShot* snapShot, std::optional<std::string> json) {
    // Returning here raises no event, so a caller must not wait for one after passing a null or an
    // already uploaded snapshot.
    if (!snapShot || snapShot->IDServer() != -1) return;
    if (!json) json = snapShot->GetJSON();
    const WebFields form{{"json", json.value_or("")},
                         {"name", snapShot->Name()},
                         {"description", snapShot->Description()},
                         {"deviceUniqueIdentifier", DeviceId()},
                         {"version", AppVersion()},
                         {"bundleName", BundleName()},
                         {"version", AppVersion()},
                         {"creationTime", snapShot->Timestamp().ToString()}};
    PostForm("/game/snapshots", form, [](const WebReply& reply) {
        const auto response = Read<Replies::Response>(reply);
        if (!response) return OnUploadSetFail->Invoke();  // the waiting panel must not wait for ever
        const bool done = response->success != 0;
        // The raw body decides which pair of events is used. With `success` 1 and the message
        // "Updated" it contains "Update", and OnUpdateSetSuccess is raised without an id; with
        // "Stored" instead, OnUploadSetSuccess gets `insertId`.
        if (engine::Contains(reply.body, "Update"))
            return done ? OnUpdateSetSuccess->Invoke() : OnUpdateSetFail->Invoke();
        if (done)
            OnUploadSetSuccess->Invoke(response->insertId);
        else
            OnUploadSetFail->Invoke();
    });
}

// Success is the only outcome the caller hears of: an absent macro, an unreadable reply and a
// refusal all end without a call of OnSuccess, the last two with a log entry.
void CheatsManager::UploadMacro(const std::string& name, const std::string& descripcion,
                                const std::optional<std::string>& macro, engine::DateTime creationTime,
                                engine::Callback<int> OnSuccess) {
    if (!macro) return;
    const WebFields form{{"macro", *macro},
                         {"name", name},
                         {"description", descripcion},
                         {"deviceUniqueIdentifier", DeviceId()},
                         {"bundleName", BundleName()},
                         {"version", AppVersion()},
                         {"creationTime", creationTime.ToString()}};
    PostForm("/game/macros", form, [OnSuccess](const WebReply& reply) {
        const auto response = Read<Replies::Response>(reply);
        if (!response) return;
        if (response->success != 1)
            return engine::log::Info("Error uploading macro: " + engine::log::Excerpt(response->message));
        OnSuccess(response->insertId);
        engine::log::Info("Macro uploaded: {}", response->insertId);
    });
}

// Fetches one macro by its number, 7 from "/game/macros/7", and like UploadMacro calls back on
// success alone.
void CheatsManager::DownloadMacro(int idMacro, engine::Callback<const Replies::Macro&> OnSuccess) {
    const WebFields query{
        {"bundleName", BundleName()}, {"version", AppVersion()}, {"deviceUniqueIdentifier", DeviceId()}};
    Query("/game/macros/" + std::to_string(idMacro), query, [OnSuccess](const WebReply& reply) {
        const auto data = Read<Replies::MacroData>(reply);
        if (!data) return;
        if (data->success != 1)
            return engine::log::Info("Error downloading macro: " + engine::log::Excerpt(data->message.ToString()));
        // The macro lives in `data`, a local of this handler, so the callback has to copy whatever
        // it wants to keep after it returns.
        OnSuccess(data->message);
        engine::log::Info("Definitions: {} for {} version", engine::log::Excerpt(data->message.ToString()),
                          AppVersion());
    });
}

}  // namespace VeloFramework::Cheats
