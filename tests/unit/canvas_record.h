// A canvas that records what is drawn on it, so a test can read what a picture shows.
#pragma once

#include "platform/canvas.h"

#include <QString>
#include <optional>
#include <vector>

namespace проба {

// Calls are kept in one list per shape, in call order. The order between different shapes is lost,
// and nothing here empties the lists, so a reused canvas accumulates.
struct Записывающий_холст : формы::Холст {
    struct Линия_ {
        формы::Точка от, до;
        uint32_t цвет;
    };
    struct Прямоугольник_ {
        double x, y, w, h;
        // An empty optional is stored as such, so a missing outline or fill stays distinct from
        // colour 0.
        std::optional<uint32_t> рамка, заливка;
    };
    struct Многоугольник_ {
        std::vector<формы::Точка> точки;
        std::optional<uint32_t> рамка, заливка;
    };
    struct Текст_ {
        double x, y, w, h;
        QString текст;
        формы::Шрифт шрифт;
    };
    std::vector<Линия_> линии;
    std::vector<Прямоугольник_> прямоугольники;
    std::vector<Многоугольник_> многоугольники;
    std::vector<Текст_> тексты;
    // Ellipses are only counted; their position, size and colours are dropped.
    int эллипсов = 0;

    void Линия(формы::Точка от, формы::Точка до, uint32_t цвет, double) override { линии.push_back({от, до, цвет}); }
    void Прямоугольник(double x, double y, double w, double h, std::optional<uint32_t> рамка,
                       std::optional<uint32_t> заливка, double, double) override {
        прямоугольники.push_back({x, y, w, h, рамка, заливка});
    }
    void Эллипс(формы::Точка, double, double, std::optional<uint32_t>, std::optional<uint32_t>, double) override {
        ++эллипсов;
    }
    void Многоугольник(const std::vector<формы::Точка>& точки, std::optional<uint32_t> рамка,
                       std::optional<uint32_t> заливка, double) override {
        // The points are copied, so the record outlives the caller's vector.
        многоугольники.push_back({точки, рамка, заливка});
    }
    // Hatching leaves no trace in the record.
    void Штриховка(double, double, double, double, uint32_t) override {}
    void Текст(double x, double y, double w, double h, const QString& текст, const формы::Шрифт& шрифт, uint32_t,
               формы::Выравнивание, bool) override {
        // Keeps the box passed in, not where the glyphs fall; colour and alignment are dropped.
        тексты.push_back({x, y, w, h, текст, шрифт});
    }
    // Roughly: 0.55 of the font's size per character, in twips.
    double Ширина_текста(const QString& текст, const формы::Шрифт& шрифт) const override {
        // A point is 20 twips: 4 characters at size 10 give 4 · 10 · 20 · 0.55 = 440.
        return текст.size() * шрифт.Size * 20 * 0.55;
    }
};

}  // namespace проба
