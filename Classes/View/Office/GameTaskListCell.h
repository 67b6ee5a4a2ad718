#pragma once

// One office task of the office task list (least form: the office replies fill it later).
struct GameTaskListCell {};
