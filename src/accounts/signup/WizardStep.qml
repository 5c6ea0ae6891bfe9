import JuboLark

Group {
    objectName: "Step"
}
