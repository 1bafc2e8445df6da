#pragma once

/// A marker for editing tools; nothing reads it in play.
class ICloneAndDeprecate {
public:
    bool WasJustAdded() const { return m_justAdded; }
    void SetWasJustAdded(bool a_justAdded) { m_justAdded = a_justAdded; }

private:
    bool m_justAdded = true;
};
