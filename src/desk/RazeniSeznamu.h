#pragma once

class QCollator;

// The system's string comparison that every list sorts its texts by: Czech order ("ch" after
// "h", "č" after "c"), letter case counting.
const QCollator& RazeniSeznamu();
