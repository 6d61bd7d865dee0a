page backdrop=story/backdrops/galley speaker=Alba14 term=Story_Alba_AC15
  figure worker15 shocked x=110 y=-175 scale=0.9 flip
  figure drovik1 smug x=-135 y=-175 scale=0.9
  prop story/props/soup x=-5 y=-180 scale=0.9
