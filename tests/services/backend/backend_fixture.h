#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "services/backend/backend.h"
#include "services/common/clock.h"
#include "services/common/faults.h"
#include "services/common/journal.h"

namespace services {

/// A backend on a free port, and a client that calls it over a real socket.
class BackendTest : public testing::Test {
protected:
    /// What came back; status 0 means that nothing did.
    struct Reply {
        nlohmann::json Json() const { return nlohmann::json::parse(body); }
        nlohmann::json Data() const { return Json().at("data"); }

        int status = 0;
        std::string body;
    };

    static constexpr const char* kForm = "application/x-www-form-urlencoded";
    static std::string Token(int account) { return LocalAccountByNumber(account).token; }

    explicit BackendTest(const BackendSettings& settings = {.port = 0})
        : backend(std::in_place, settings, clock, journal, faults) {}

    Reply Get(const std::string& path, const std::string& token = Token(1)) const;
    Reply Post(const std::string& path, const std::string& body = "", const std::string& token = Token(1),
               const std::string& type = "application/json") const;

    Clock clock{Clock::Mode::Stepped};
    Journal journal;
    Faults faults;
    std::optional<Backend> backend;
    const std::string url = backend->Url();
};

}  // namespace services
