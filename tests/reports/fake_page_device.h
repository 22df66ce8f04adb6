// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

#pragma once

#include "reports/page_device.h"

#include <string>
#include <vector>

namespace reports_test {

// A page device with round metrics: every character of a font is half its pixel size wide and
// a text is as high as the font's pixel size. It records what a printer would be asked to do.
class FakePageDevice final : public reports::PageDevice {
public:
    struct Drawn {
        int page;
        int x;
        int y;
        std::string text;
        reports::FontDescription font;
    };

    FakePageDevice(int width, int height) : width_(width), height_(height) {}

    static int CharWidth(const reports::FontDescription& font) { return font.pixelSize / 2; }

    void BeginDocument(const std::string& name) override {
        events.push_back("begin '" + name + "'");
        page_ = 1;
    }
    void NewPage() override {
        events.push_back("new page");
        ++page_;
    }
    void EndDocument() override { events.push_back("end"); }
    void AbortDocument() override { events.push_back("abort"); }
    int PageWidth() const override { return width_; }
    int PageHeight() const override { return height_; }
    int TextWidth(const reports::FontDescription& font, const std::string& text) const override {
        return CharWidth(font) * static_cast<int>(text.size());
    }
    int TextHeight(const reports::FontDescription& font, const std::string&) const override {
        return font.pixelSize;
    }
    void DrawText(const reports::FontDescription& font, int x, int y,
                  const std::string& text) override {
        drawn.push_back({page_, x, y, text, font});
    }

    std::vector<std::string> events;
    std::vector<Drawn> drawn;

private:
    int width_;
    int height_;
    int page_ = 0;
};

} // namespace reports_test
