/*
 * Exercises the platform widget layer through its public calls: a radio group's selection under
 * program and mouse input, a status bar that switches between its panels and one simple text,
 * message boxes whose answers come from a swappable responder, a beep history, and integer tags on
 * widgets. The responder and the beep history are process-wide, so their tests clear them when
 * they finish.
 */
#include <gtest/gtest.h>

#include "beep.h"
#include "messagebox.h"
#include "messageboxrecorder.h"
#include "radiogroup.h"
#include "statictext.h"
#include "statusbar.h"
#include "statuspanel.h"
#include "tag.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <vector>

// The group starts with no selection (-1), and after each SetItemIndex exactly the button at
// ItemIndex is checked, or none at all when it is -1.
TEST(RadioGroupTest, ItemIndexFollowsProgramAndUser) {
    RadioGroup group("Mode", nullptr);
    group.SetItems({"disabled", "enabled", "auto"});
    std::vector<int> told;
    // Collects every index the signal reports, so the whole sequence can be compared once the
    // cases have run.
    QObject::connect(&group, &RadioGroup::ItemIndexChanged, [&told](int index) { told.push_back(index); });

    EXPECT_EQ(group.ItemIndex(), -1);
    EXPECT_EQ(group.SelectedText(), "");

    struct Case {
        int set;
        int expected;
    };
    // The last case, 7, is beyond the three items: the selection is cleared to -1 rather than
    // kept.
    const Case cases[] = {{1, 1}, {2, 2}, {-1, -1}, {0, 0}, {7, -1}};
    for (const Case& c : cases) {
        group.SetItemIndex(c.set);
        EXPECT_EQ(group.ItemIndex(), c.expected) << "set " << c.set;
        for (int i = 0; i < group.Count(); ++i) EXPECT_EQ(group.Button(i)->isChecked(), i == c.expected);
    }
    // -1 is reported twice, once for the explicit -1 and once for the out-of-range 7 that followed
    // 0.
    EXPECT_EQ(told, (std::vector<int>{1, 2, -1, 0, -1}));

    group.show();
    // A mouse click reaches the button only once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
    QTest::mouseClick(group.Button(2), Qt::LeftButton);
    EXPECT_EQ(group.ItemIndex(), 2);
    EXPECT_EQ(group.SelectedText(), "auto");

    // Replacing the items drops the selection, and asking for an item past the end gives an empty
    // string.
    group.SetItems({"off", "on"});
    EXPECT_EQ(group.Count(), 2);
    EXPECT_EQ(group.ItemIndex(), -1);
    EXPECT_EQ(group.Items(), QStringList({"off", "on"}));
    EXPECT_EQ(group.Item(5), "");
}

TEST(StatusBarTest, PanelsAndSimpleTextTakeTurns) {
    StatusBar bar;
    // A label exists before any panel is added: it is the simple-text label.
    EXPECT_FALSE(bar.findChildren<QLabel*>().isEmpty());
    bar.SetSimpleText("only text");
    // Without panels the simple text always shows.
    const auto simpleShows = [&bar] {
        for (QLabel* label : bar.findChildren<QLabel*>())
            if (!qobject_cast<StatusPanel*>(label)) return !label->isHidden();
        return false;
    };
    EXPECT_TRUE(simpleShows());

    // The first panel gets the requested width, and a later one gets it as its minimum width.
    StatusPanel* first = bar.AddPanel(120);
    bar.AddPanel(60);
    EXPECT_EQ(bar.PanelCount(), 2);
    EXPECT_EQ(first->width(), 120);
    EXPECT_EQ(bar.Panel(1)->minimumWidth(), 60);
    // Panel 2 does not exist among the two panels, so it is null, and setting text on panel 5
    // changes nothing.
    EXPECT_EQ(bar.Panel(2), nullptr);
    bar.SetPanelText(1, "Ready");
    bar.SetPanelText(5, "ignored");
    EXPECT_EQ(bar.PanelText(1), "Ready");
    // Once panels exist they show and the simple text is hidden.
    EXPECT_FALSE(simpleShows());
    EXPECT_FALSE(first->isHidden());

    // Simple mode hides the panels and brings back the simple text unchanged; leaving it restores
    // the panels with their texts.
    bar.SetSimplePanel(true);
    EXPECT_TRUE(simpleShows());
    EXPECT_TRUE(first->isHidden());
    EXPECT_EQ(bar.SimpleText(), "only text");
    bar.SetSimplePanel(false);
    EXPECT_FALSE(simpleShows());
    EXPECT_EQ(bar.PanelText(1), "Ready");
}

TEST(MessageBoxTest, RecorderAnswersInOrderAndRestoresThePreviousResponder) {
    int outerCalls = 0;
    MessageBox::SetResponder([&outerCalls](const MessageBox::Request&) {
        ++outerCalls;
        return MessageBox::Answer::No;
    });
    {
        // The recorder takes over from the outer responder for its lifetime: queued answers are
        // used first, in order, and the default Cancel answers after them.
        MessageBoxRecorder recorder(MessageBox::Answer::Cancel);
        recorder.QueueAnswer(MessageBox::Answer::Yes);
        QWidget parent;
        struct Case {
            MessageBox::Buttons buttons;
            MessageBox::Answer expected;
        };
        const Case cases[] = {{MessageBox::Buttons::YesNo, MessageBox::Answer::Yes},
                              {MessageBox::Buttons::OkCancel, MessageBox::Answer::Cancel}};
        for (const Case& c : cases)
            EXPECT_EQ(MessageBox::Show(&parent, "cap", "question", c.buttons, MessageBox::Icon::Question), c.expected);
        // Inform supplies its own caption and an Ok button, and it is recorded like any other box.
        MessageBox::Inform(&parent, "done");
        ASSERT_EQ(recorder.Count(), 3);
        EXPECT_EQ(recorder.Boxes()[0].buttons, MessageBox::Buttons::YesNo);
        EXPECT_EQ(recorder.Boxes()[1].buttons, MessageBox::Buttons::OkCancel);
        EXPECT_EQ(recorder.Boxes()[2].caption, "test_platform");
        EXPECT_EQ(recorder.Boxes()[2].text, "done");
        EXPECT_EQ(recorder.Boxes()[2].buttons, MessageBox::Buttons::Ok);
        EXPECT_EQ(recorder.Boxes()[2].parent, &parent);
    }
    // With the recorder gone, the outer responder answers again, and this is its only call.
    EXPECT_EQ(MessageBox::Show(nullptr, "c", "t", MessageBox::Buttons::YesNo), MessageBox::Answer::No);
    EXPECT_EQ(outerCalls, 1);
    // Clears the responder, because its lambda refers to a local that ends with this test.
    MessageBox::SetResponder(nullptr);
}

TEST(PlatformServicesTest, BeepsAreRecordedWithPitchAndLength) {
    // The history is shared by the whole process, so it is cleared first, which makes the indices
    // start at 0.
    Beep::ClearHistory();
    Beep::Play(2000, 50);
    Beep::Play(440, 200);
    ASSERT_EQ(Beep::History().size(), 2u);
    EXPECT_EQ(Beep::History()[1].frequency, 440);
    EXPECT_EQ(Beep::History()[1].duration, 200);
    Beep::ClearHistory();
    EXPECT_TRUE(Beep::History().empty());
}

TEST(PlatformServicesTest, TagsAreIntegersOnAnyWidget) {
    QCheckBox box;
    StaticText text("x", nullptr);
    // A widget never tagged reads 0, and negative tags are kept as given.
    EXPECT_EQ(GetTag(&box), 0);
    SetTag(&box, 17);
    SetTag(&text, -3);
    EXPECT_EQ(GetTag(&box), 17);
    EXPECT_EQ(GetTag(&text), -3);
    // A static text is a label, and can still be told apart from a plain one.
    QLabel plain;
    QWidget* asWidget = &text;
    EXPECT_NE(qobject_cast<QLabel*>(asWidget), nullptr);
    EXPECT_NE(qobject_cast<StaticText*>(asWidget), nullptr);
    EXPECT_EQ(qobject_cast<StaticText*>(static_cast<QWidget*>(&plain)), nullptr);
}
