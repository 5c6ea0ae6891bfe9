import JuboLark

// The button of a secondary action.
JuboButton {
    color: Theme.surface
    outlined: true
}
