#pragma once

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "app/MainU.h"
#include "platform/imageview.h"
#include "scripteddialogs.h"
#include "windowaccess.h"

// A shown main window writing its font files into a temporary folder, with
// its boxes answered by a script.
class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        window = std::make_unique<TFORM_MAIN>(folder.path() + "/");
        window->show();
        QCoreApplication::processEvents();
    }

    template <typename T = QWidget>
    T* find(const char* name) { return control<T>(*window, name); }

    MainWindowAccess state() { return MainWindowAccess(*window); }
    QString path(const QString& name) const { return folder.path() + "/" + name; }
    QString panel(int index) { return find<platform::StatusPanels>("STATUSBAR_MAIN")->panelText(index); }

    // Black dots inside the glyph box of an image's surface.
    int inkIn(const char* image)
    {
        auto* view = find<platform::ImageView>(image);
        int ink = 0;
        for (int y = 0; y < view->height(); ++y)
            for (int x = 0; x < view->width(); ++x)
                ink += view->canvas().isBlack(x, y);
        return ink;
    }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<TFORM_MAIN> window;
};
