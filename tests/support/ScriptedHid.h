#pragma once
// A strict stand-in for the HID seam: one device whose every answer the test
// scripts in advance. A report nobody scripted fails the test. Shared by the tests
// of both links to the mouse (the configuration program's and the updater's).

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/HidTransport.h"

namespace tira::test {

struct ScriptedGet {
    platform::HidError error;
    std::vector<std::uint8_t> reply; // copied over the front of the caller's buffer
};

class ScriptedDevice {
public:
    std::deque<platform::HidError> setResults;
    std::deque<ScriptedGet> getResults;
    std::vector<std::vector<std::uint8_t>> sent;      // every set-feature, as sent
    std::vector<std::vector<std::uint8_t>> requested; // every get-feature buffer, as handed in

    platform::HidError set(std::span<const std::uint8_t> report) {
        sent.emplace_back(report.begin(), report.end());
        if (setResults.empty()) {
            ADD_FAILURE() << "unexpected set-feature report 0x" << std::hex << int{report[0]};
            return {platform::HidErrorKind::Other, "unexpected"};
        }
        platform::HidError result = setResults.front();
        setResults.pop_front();
        return result;
    }
    platform::HidError get(std::span<std::uint8_t> report) {
        requested.emplace_back(report.begin(), report.end());
        if (getResults.empty()) {
            ADD_FAILURE() << "unexpected get-feature report 0x" << std::hex << int{report[0]};
            return {platform::HidErrorKind::Other, "unexpected"};
        }
        ScriptedGet next = getResults.front();
        getResults.pop_front();
        if (!next.error.failed()) {
            std::fill(report.begin(), report.end(), 0);
            std::copy_n(next.reply.begin(), std::min(next.reply.size(), report.size()), report.begin());
        }
        return next.error;
    }

    // Scripts a reply with the report id and status, the rest zero but for `bytes`.
    void reply(std::uint8_t id, std::uint8_t status, std::size_t size = 64,
               std::vector<std::pair<std::size_t, std::uint8_t>> bytes = {}) {
        std::vector<std::uint8_t> report(size, 0);
        report[0] = id;
        report[1] = status;
        for (auto [at, value] : bytes) report[at] = value;
        getResults.push_back({platform::HidError::ok(), report});
    }
    void failGet(platform::HidErrorKind kind) { getResults.push_back({{kind, "scripted"}, {}}); }
    void acceptSets(int count) {
        for (int i = 0; i < count; ++i) setResults.push_back(platform::HidError::ok());
    }
    void failSet(platform::HidErrorKind kind) { setResults.push_back({kind, "scripted"}); }
};

class ScriptedTransport final : public platform::HidTransport {
public:
    std::vector<platform::HidInterfaceInfo> interfaces{{"vendor", 0x22D4, 0x130C, 0xFF01, 2}};
    ScriptedDevice device;
    std::vector<std::string> opened; // every path asked for, opened or not
    std::set<std::string> refuse;    // paths that fail to open, as for a user without the udev rule

    std::vector<platform::HidInterfaceInfo> enumerate() override { return interfaces; }
    std::unique_ptr<platform::HidDevice> open(const std::string& path, platform::HidError& error) override {
        opened.push_back(path);
        if (refuse.contains(path)) {
            error = {platform::HidErrorKind::AccessDenied, "permission denied"};
            return nullptr;
        }
        error = platform::HidError::ok();
        return std::make_unique<Handle>(device);
    }

private:
    class Handle final : public platform::HidDevice {
    public:
        explicit Handle(ScriptedDevice& device) : device_(device) {}
        platform::HidError setFeature(std::span<const std::uint8_t> report) override { return device_.set(report); }
        platform::HidError getFeature(std::span<std::uint8_t> report) override { return device_.get(report); }

    private:
        ScriptedDevice& device_;
    };
};

} // namespace tira::test
