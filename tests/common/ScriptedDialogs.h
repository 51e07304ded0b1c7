// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// Dialogs answered from a script, for the window's tests and the start-up benchmark. Each
// kind of dialog takes its answers from its own queue, in order; a dialog whose queue is
// empty counts as cancelled. Every call is recorded with its arguments. Progress
// indications of long work are never cancelled unless a test's hook presses their Cancel.

#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/Dialogs.h"

class ScriptedDialogs final : public Dialogs {
  public:
    enum class Kind { Open, Save, Folder, Color, Error, Fit, Unsaved, Progress };

    struct Call {
        Kind kind;
        QString filter;              // Open, Save
        QString startFolder;         // Open, Save; the initial selection for Folder
        QString presetName;          // Open, Save
        QString caption;             // Folder; the label of Progress
        plimor::Color color{};       // Color: the initial colour
        QString title;               // Error, Unsaved
        QString message;             // Error, Unsaved
        int pictureWidth = 0;        // Fit: the picture's size
        int pictureHeight = 0;       // Fit
        bool asksToReplace = false;  // Save: asks before replacing a file
        QString defaultSuffix;       // Save: added to a name without extension
    };

    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<QString>> folderAnswers;
    std::deque<std::optional<plimor::Color>> colorAnswers;
    std::deque<std::optional<plimor::FitChoice>> fitAnswers;
    // The question about unsaved changes; with no answer left, Cancel.
    std::deque<UnsavedChanges> unsavedAnswers;
    std::vector<Call> calls;

    // Runs on the window's thread as each progress indication opens, while its work is
    // about to run: `cancel` presses its Cancel (now, or from an event the hook posts).
    std::function<void(const std::function<void()>& cancel)> whenWorking;
    // Every value the progress indications were given, in order.
    std::vector<double> progressValues;

    std::optional<QString> openFile(QWidget*, const QString& filter, const QString& startFolder,
                                    const QString& presetName) override {
        calls.push_back(
            {Kind::Open, filter, startFolder, presetName, {}, {}, {}, {}, 0, 0, false, {}});
        return next(openAnswers);
    }

    std::optional<QString> saveFile(QWidget*, const QString& filter, const QString& startFolder,
                                    const QString& presetName) override {
        calls.push_back(
            {Kind::Save, filter, startFolder, presetName, {}, {}, {}, {}, 0, 0, false, {}});
        return next(saveAnswers);
    }

    // Takes its answers from saveAnswers, as the plain save dialog does.
    std::optional<QString> saveFileAskingToReplace(QWidget*, const QString& filter,
                                                   const QString& startFolder,
                                                   const QString& presetName,
                                                   const QString& defaultSuffix) override {
        Call call{Kind::Save, filter, startFolder, presetName, {},   {},
                  {},         {},     0,           0,          true, defaultSuffix};
        calls.push_back(call);
        return next(saveAnswers);
    }

    std::optional<QString> chooseFolder(QWidget*, const QString& caption,
                                        const QString& initialFolder) override {
        calls.push_back(
            {Kind::Folder, {}, initialFolder, {}, caption, {}, {}, {}, 0, 0, false, {}});
        return next(folderAnswers);
    }

    std::optional<plimor::Color> chooseColor(QWidget*, plimor::Color initialColor,
                                             const QString& title) override {
        calls.push_back({Kind::Color, {}, {}, {}, {}, initialColor, title, {}, 0, 0, false, {}});
        return next(colorAnswers);
    }

    void showError(QWidget*, const QString& title, const QString& message) override {
        calls.push_back({Kind::Error, {}, {}, {}, {}, {}, title, message, 0, 0, false, {}});
    }

    UnsavedChanges askToSaveChanges(QWidget*, const QString& title,
                                    const QString& message) override {
        calls.push_back({Kind::Unsaved, {}, {}, {}, {}, {}, title, message, 0, 0, false, {}});
        if (unsavedAnswers.empty()) {
            return UnsavedChanges::Cancel;
        }
        const UnsavedChanges answer = unsavedAnswers.front();
        unsavedAnswers.pop_front();
        return answer;
    }

    std::optional<plimor::FitChoice> fitPicture(QWidget*,
                                                const plimor::PixelView& picture) override {
        calls.push_back(
            {Kind::Fit, {}, {}, {}, {}, {}, {}, {}, picture.width, picture.height, false, {}});
        return next(fitAnswers);
    }

    std::unique_ptr<WorkProgress> showProgress(QWidget*, const QString& label,
                                               std::function<void()> cancel) override {
        calls.push_back({Kind::Progress, {}, {}, {}, label, {}, {}, {}, 0, 0, false, {}});
        if (whenWorking) {
            whenWorking(cancel);
        }
        return std::make_unique<Progress>(progressValues);
    }

    // The recorded calls of one kind, in order.
    std::vector<Call> callsOf(Kind kind) const {
        std::vector<Call> result;
        for (const Call& call : calls) {
            if (call.kind == kind) {
                result.push_back(call);
            }
        }
        return result;
    }

    // The messages of the error boxes shown so far.
    std::vector<QString> errors() const {
        std::vector<QString> result;
        for (const Call& call : callsOf(Kind::Error)) {
            result.push_back(call.message);
        }
        return result;
    }

  private:
    class Progress final : public WorkProgress {
      public:
        explicit Progress(std::vector<double>& values) : values_(values) {}
        void setDone(double done) override { values_.push_back(done); }

      private:
        std::vector<double>& values_;
    };

    template <class T>
    static std::optional<T> next(std::deque<std::optional<T>>& answers) {
        std::optional<T> answer;
        if (!answers.empty()) {
            answer.swap(answers.front());
            answers.pop_front();
        }
        return answer;
    }
};
