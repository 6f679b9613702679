import Kovanta

PlaceholderPage {
    title: "Model & Brand"
}
