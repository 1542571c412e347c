#pragma once

#include <QMessageBox>
#include <QWidget>
#include <functional>
#include <string_view>
#include <vector>

#include "base/host.h"
#include "toolkit/environment.h"
#include "toolkit/layout.h"
#include "toolkit/widgets.h"

namespace ondrax {

constexpr QSize Twips(int width, int height) { return {width / 15, height / 15}; }

// A top-level window. Closing it is final: it deletes itself, but not before the last of its
// handlers has returned, for a loop or a message box may be waiting inside one.
class Window : public QWidget, public Host {
 public:
  void InfoBox(std::string_view text) override;
  bool ConfirmBox(std::string_view title, std::string_view text) override;
  void Refresh() override;
  bool closed() const override { return closed_; }

 protected:
  using Work = std::function<void()>;

  Window(const char* name, const char* title);

  // Lays the window out, as much larger than `least_size` as its controls need.
  void Arrange(QSize least_size, const Item& content);

  void OnClick(QAbstractButton& button, Work handler);

  // Runs an event handler and shows what it has written and drawn.
  void Handle(const Work& handler);

  // The error trap. A fault in `work` shows the message and gives false; what was done stays.
  bool CalcStage(std::string_view message, const Work& work);
  bool InputStage(const Work& read) { return CalcStage(kBadInput, read); }

  void SavePicture(const Picture& picture, const QString& prefix, const Field& number);

  void closeEvent(QCloseEvent* event) override;

 private:
  int ShowBox(std::string_view title, std::string_view text, QMessageBox::StandardButtons buttons);

  std::vector<Deferred*> deferred_;
  int running_handlers_ = 0;
  bool closed_ = false;
};

}  // namespace ondrax
