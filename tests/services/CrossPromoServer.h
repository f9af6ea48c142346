#pragma once

#include <mutex>

#include "services/crosspromo/CrossPromoManager.h"
#include "support/Journey.h"
#include "support/LoopbackServer.h"

/// The cross-promotion manager beside the framework hub, with the promotion server and its content host on loopback.
/// The server answers the configuration query with `config`, serves the images of `images` under "/cdn/" and counts
/// the impressions under "/seen/".
class CrossPromoTest : public Journey {
protected:
    CrossPromoTest();

    /// A configuration of two apps; "cakes" has an image of every size, "boats" only an icon.
    std::string Config(int spacingLength = 0) const;
    /// Starts on the hub and the manager, with the age and any further preferences stored.
    void StartGame(int age = 30, engine::Json prefs = engine::Json::Object());
    /// Preferences that hold `config` as received `ageSeconds` before the start, for that age group.
    engine::Json StoredConfig(int64_t ageSeconds, const char* ageGroup = "Adult") const;
    /// The manager, once it is there.
    VelomarkCrossPromo::CrossPromoManager& Manager();
    /// The requests that the server has seen, "POST /graphql" or "GET /cdn/cakes/banner.png".
    std::vector<std::string> Requests();
    std::string LastQuery();
    void WaitForRequests(size_t count);
    void ResetRequests();
    std::filesystem::path Cached(const std::string& app, const std::string& file) const;
    static std::string ReadFile(const std::filesystem::path& path);
    static void WriteFile(const std::filesystem::path& path, const std::string& bytes);

    /// A PNG of one colour.
    static std::string Png(int width, int height);

    std::string base;
    std::string config;
    std::map<std::string, std::string> images;

private:
    void Handle(const httplib::Request& request, httplib::Response& response);

    LoopbackServer server_;
    std::mutex mutex_;
    std::vector<std::string> requests_;
    std::string lastQuery_;
};
