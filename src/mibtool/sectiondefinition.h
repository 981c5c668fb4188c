#pragma once

struct MibToolSection;
struct PageDefinition;

// Which definition of a section the agent is read with: the section's own,
// or its fallback for an agent that lacks what the own one needs.
class SectionDefinition {
public:
    // Over SNMPv1 a definition with Counter64 items cannot be read at all;
    // otherwise the agent is asked once for the first instance of the
    // object the section needs. An agent that does not answer is read with
    // the section's own definition, whose read then shows why.
    static const PageDefinition& Choose(const MibToolSection& section);
};
