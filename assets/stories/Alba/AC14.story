page backdrop=story/backdrops/links speaker=Alba13 term=Story_Alba_AC14
  figure worker14 happy x=-130 y=-150 scale=0.7
  figure drovik1 dizzy x=90 y=-200 scale=1.1 flip
