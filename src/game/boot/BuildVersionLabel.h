/*
 * Declares a label that shows the version, and a small data type for a commit number.
 */
#pragma once

#include "engine/scene/Component.h"

class Text;

class BuildCommitNumberData {
public:
    static void Describe(Fields<BuildCommitNumberData>& a_fields) { a_fields.FIELD(m_commitNumber); }

    int CommitNumber() const { return m_commitNumber; }

private:
    int m_commitNumber = 0;
};

/// Shows the game's version on the label beside it.
class BuildVersionLabel : public Component {
public:
    static void Describe(Fields<BuildVersionLabel>& a_fields);

private:
    void OnCreate() override;

    Asset<BuildCommitNumberData> m_buildCommitNumberData;
    // Found by OnCreate on the same object, so Describe does not list it.
    Handle<Text> m_text;
};
