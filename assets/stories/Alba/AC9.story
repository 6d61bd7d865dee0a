page backdrop=story/backdrops/street speaker=Alba08 term=Story_Alba_AC9
  figure worker9 smug x=-120 y=-175 scale=0.9
  figure drovik1 smile x=130 y=-175 scale=0.9 flip
  prop story/props/pigeon x=0 y=-185 scale=0.55
